// What a screen reader finds in the button-array control: one radio button per visible button, with its name,
// whether it is down, and where it stands.
#include "graphics/vekarraybtn_access.h"

#include "graphics/vekarraybtn.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// One button of the grid, as a child of the control's interface.
class ButtonInterface : public QAccessibleInterface {
public:
    // Holds the control through a QPointer, which Qt clears when the control is destroyed, so
    // every method below that checks m_control answers empty once the control is gone.
    ButtonInterface(TVekArrayBtn* control, int index) : m_control(control), m_index(index) {}

    // A child can outlive a smaller grid: after setColumns or setRows shrink the count from 6 to
    // 4, index 5 reports invalid.
    bool isValid() const override { return m_control && m_index < m_control->Rows() * m_control->Columns(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_control ? m_control->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_control); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_control)
            return {};
        if (t == QAccessible::Name)
            return m_control->btnName ? m_control->btnName(std::uint8_t(m_index)) : QString::number(m_index + 1);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_control)
            return {};
        // BtnRect is in control coordinates, but accessibility wants screen coordinates, so only
        // the top-left corner is mapped and the size is kept.
        const QRect r = m_control->BtnRect(std::uint8_t(m_index));
        return QRect(m_control->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_control)
            return s;
        s.checkable = true;
        // Only a stored stDown counts as checked; a hover highlight is never stored, so it does
        // not show here.
        s.checked = m_control->BtnStatus(std::uint8_t(m_index)) == stDown;
        s.disabled = !m_control->isEnabled();
        s.focusable = true;
        // Only the button under the keyboard's highlight is focused, and only while the control
        // itself has the focus.
        s.focused = m_control->hasFocus() && m_control->keyBtn() == m_index;
        return s;
    }

private:
    QPointer<TVekArrayBtn> m_control;
    int m_index;
};

class ControlInterface : public QAccessibleWidget {
public:
    explicit ControlInterface(TVekArrayBtn* control) : QAccessibleWidget(control, QAccessible::Grouping) {}
    ~ControlInterface() override
    {
        for (const QAccessible::Id id : m_children) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return control()->Rows() * control()->Columns(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Ids are made on first request and kept, with 0 meaning none yet, so each index always
        // returns the same registered interface.
        if (m_children.size() <= std::size_t(index))
            m_children.resize(std::size_t(index) + 1, 0);
        QAccessible::Id& id = m_children[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ButtonInterface(control(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because child() hands back the same interface for an index
        // every time.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Both the point and rect() are in screen coordinates.
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    TVekArrayBtn* control() const { return static_cast<TVekArrayBtn*>(widget()); }
    mutable std::vector<QAccessible::Id> m_children;
};

} // namespace

QAccessibleInterface* vekArrayBtnAccessible(const QString& className, QObject* object)
{
    // Qt calls the factory with a class name; returning nullptr for any other class leaves those
    // classes to Qt's other factories.
    if (className == QLatin1String("TVekArrayBtn") && object && object->isWidgetType())
        return new ControlInterface(static_cast<TVekArrayBtn*>(object));
    return nullptr;
}
