// What a screen reader finds in the button-array control: one radio button per visible button, with its name,
// whether it is down, and where it stands.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for the control's accessible interface; installed once by TVekArrayBtn itself.
QAccessibleInterface* vekArrayBtnAccessible(const QString& className, QObject* object);
