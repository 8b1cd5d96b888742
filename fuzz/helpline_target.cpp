// Fuzz target: one help line of arbitrary text on the help page; the bevel stays, links stay in range,
// and a highlight comes off without a trace.
#include "fuzzsupport.h"

#include "help/helppage.h"

#include <QString>

#include <cstring>

namespace {

// The page pixels outside the inner area, which no line may touch: whole rows above and below it, and the
// margins left and right of it.
bool bevelEqual(const QImage& a, const QImage& b)
{
    const QRect inner = HelpPage::innerRect();
    const auto rowBytes = std::size_t(a.width()) * sizeof(QRgb);
    for (int y = 0; y < a.height(); ++y) {
        const uchar* ra = a.constScanLine(y);
        const uchar* rb = b.constScanLine(y);
        if (y < inner.top() || y > inner.bottom()) {
            if (std::memcmp(ra, rb, rowBytes) != 0) return false;
            continue;
        }
        const auto left = std::size_t(inner.left()) * sizeof(QRgb);
        const auto right = std::size_t(inner.right() + 1) * sizeof(QRgb);
        if (std::memcmp(ra, rb, left) != 0 || std::memcmp(ra + right, rb + right, rowBytes - right) != 0)
            return false;
    }
    return true;
}

HelpPage* page = nullptr;
QImage* blank = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureGuiApplication();
    page = new HelpPage;
    page->paintSurface();
    blank = new QImage(page->image().copy());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    // The line number may be any int; only 1..24 draw.
    const int k = int(std::int8_t(in.byte()));
    const int lastPage = in.byte();
    std::size_t textSize = 0;
    const std::uint8_t* text = in.rest(textSize);

    page->clearPage();
    page->clearLinks();
    page->setLastPage(lastPage);
    page->drawLine(k, QString::fromLatin1(reinterpret_cast<const char*>(text), qsizetype(textSize)));
    FUZZ_CHECK(bevelEqual(page->image(), *blank));
    const int link = page->pageLink(k);
    FUZZ_CHECK(link >= 0 && link <= lastPage);

    const QImage drawn = page->image().copy();
    page->highlightLine(k);
    page->removeHighlight();
    FUZZ_CHECK(page->image() == drawn);
    return 0;
}
