// The built-in help text shown by the help window.
#pragma once

#include <QStringList>

// Lines of all help pages in order; page p (from 1) holds lines (p - 1) * 25 .. (p - 1) * 25 + 24.
const QStringList& helpLines();
