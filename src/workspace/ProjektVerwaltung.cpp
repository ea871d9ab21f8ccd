#include "workspace/ProjektVerwaltung.h"

TFProjektVerwaltung* FProjektVerwaltung = nullptr;

TFProjektVerwaltung::TFProjektVerwaltung(QWidget* parent) : platform::Form(parent) {}
void TFProjektVerwaltung::ListeDir(const QString&, QStringList&) {}
void TFProjektVerwaltung::ProjektBox_aktualisieren() {}
void TFProjektVerwaltung::hinzufuegenClick() {}
void TFProjektVerwaltung::entfernenClick() {}
void TFProjektVerwaltung::holenClick() {}
void TFProjektVerwaltung::FertigClick() {}
void TFProjektVerwaltung::activated() {}
void TFProjektVerwaltung::showEvent(QShowEvent* e) { platform::Form::showEvent(e); }
