#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The names the import window offers: the lines of a text file the user chose, or one of the two
// name lists of a KELDOR data folder. No window: the window shows and collects, these read.
namespace keldorImport {

// The systems window's mode that asks for servers; any other mode asks for rooms.
inline const QString modusSysteme = QStringLiteral("IT-Systeme");

// The text of a file the user chose: in the encoding of its byte-order mark when it has one, as
// UTF-16 when its zero bytes show it is that without a mark; otherwise as UTF-8 when the bytes are
// valid UTF-8 (what today's editors write), else as Windows-1252 (what older Windows programs write).
QString textDekodieren(const QByteArray& bytes);

// Every line of a text file as one name, unsplit and untrimmed, with every control character
// turned into a blank; an empty file gives no line.
// Throws platform::Error naming the file when it cannot be read.
QStringList textdateiLesen(const QString& pfad);

// The list file of a KELDOR folder for the systems window's mode: "Serverpark.paw" for servers,
// "ServerOrte.Paw" for rooms, in the folder's "Daten001", found without regard to case.
QString keldorListe(const QString& keldorVerz, const QString& modus);

// The names of that list, one per line, in Windows-1252 unless the bytes show a Unicode encoding,
// with every control character turned into a blank.
// Throws platform::Error when no folder is given or the list cannot be read.
QStringList keldorListeLesen(const QString& keldorVerz, const QString& modus);

// For each name already present, the first line that names it (trimmed, without regard to case):
// the rows to show greyed, in ascending order without repeats.
QList<int> vorhandeneZeilen(const QStringList& zeilen, const QStringList& vorhandeneNamen);

} // namespace keldorImport
