// What the fuzz targets share: reading typed values from the input bytes, a check that stops the run, a Qt app.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run on a broken promise: libFuzzer keeps the input, the corpus replay fails the test.
#define FUZZ_CHECK(condition)                                                                         \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);       \
            std::abort();                                                                             \
        }                                                                                             \
    } while (false)

// Fonts and text need a GUI application; the targets run headless on the offscreen platform.
void ensureGuiApplication();

// Hands out the input as values; past the end every value is 0, so every input is a whole program.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::uint32_t word()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(byte()) << (8 * i);
        return v;
    }
    // Any int, weighted towards the values where clipping and overflow are decided.
    int anyInt();
    // The rest of the input.
    const std::uint8_t* rest(std::size_t& size)
    {
        size = m_size - (m_pos < m_size ? m_pos : m_size);
        const std::uint8_t* at = m_data + (m_size - size);
        m_pos = m_size;
        return at;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
