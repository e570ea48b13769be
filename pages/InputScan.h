#pragma once

#include "pages/Browser.h"

#include <QStringList>

namespace huevane {

// Each function below is one walk over every element of the page's document in
// document order (the element count taken once, the collection asked again for
// each index), done inside the page by one script evaluation.

// A text as a script string literal.
QString scriptString(const QString& text);

// The current value of the first input whose name is exactly name, or empty.
QString readFirstInput(Browser& browser, const QString& name);

// Sets every input whose name is exactly name to value and clicks every input
// whose page-source value, upper-cased, is clickSourceValue.
void setInputsAndClick(Browser& browser, const QString& name, const QString& value,
                       const QString& clickSourceValue);

// For each role name, the value of the last input whose upper-cased name equals
// it; a null string where the page has no such input.
QStringList readRoleInputs(Browser& browser, const QStringList& roleNames);

// Sets every input whose upper-cased name equals a role name to that role's value.
void writeRoleInputs(Browser& browser, const QStringList& roleNames, const QStringList& values);

// Script that remembers every input's page-source value; run right after a
// page is written, before any later script can change a value.
QString recordSourceValuesScript();

} // namespace huevane
