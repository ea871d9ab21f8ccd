#include "support/Testordner.h"

#include "gui/workspace/Vorlauf.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "support/Fixtures.h"

#include <QDir>

Testordner::Testordner(ProgrammVorgaben vorgaben) : m_vorgaben(std::move(vorgaben))
{
    platform::resetTerminationForTests();
    Vorlauf::pfadeZuruecksetzen();
}

Testordner::~Testordner()
{
    Vorlauf::pfadeZuruecksetzen();
    platform::resetTerminationForTests();
}

void Testordner::SetUp()
{
    ASSERT_TRUE(tmp.isValid());
    if (m_vorgaben.uhr.isValid())
        platform::setClockForTests(m_vorgaben.uhr);
    // The catalogues are there before the paths are set: their names are looked up in the folder.
    if (!m_vorgaben.kataloge.isEmpty()) {
        const QString katalogordner = tmp.path() + "/DatProj/cat";
        ASSERT_TRUE(QDir().mkpath(katalogordner));
        for (const QString& katalog : m_vorgaben.kataloge)
            fixtures::copy(katalog, katalogordner);
    }
    Vorlauf::pfadeSetzen(tmp.path());
    Vorlauf::arbeitsbereichAnlegen();
}

void Testordner::TearDown()
{
    if (m_vorgaben.uhr.isValid())
        platform::setClockForTests(QDateTime());
}

QString Testordner::projektAnlegen(const QString& name, const QStringList& dateien,
                                   const QStringList& notizen)
{
    const QString ordner = Vorlauf::Projekte_verz + name;
    EXPECT_TRUE(QDir().mkpath(ordner + "/Memos")) << ordner.toStdString();
    for (const QString& datei : dateien)
        fixtures::copy(datei, ordner);
    for (const QString& notiz : notizen)
        fixtures::copy(notiz, ordner + "/Memos");
    return ordner;
}
