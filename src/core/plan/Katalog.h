#pragma once

#include <QList>
#include <QString>
#include <optional>

// One record of a catalogue file: a module title when the identifier is empty, else a requirement.
struct Katalogsatz
{
    QString kennung;
    QString text;
};

// Splits one line: the identifier before the first ";", the text up to the second; nothing is
// trimmed. No record for a blank line.
std::optional<Katalogsatz> katalogzeileLesen(const QString& zeile);

// Reads the whole catalogue file. Throws platform::Error naming the path when it cannot be read.
QList<Katalogsatz> katalogLesen(const QString& Pfad);
