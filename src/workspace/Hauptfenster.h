#pragma once

namespace platform {
class Form;
}

// What the workspace windows need of the main window, so that they do not depend on its
// library: the main window implements it.
class Hauptfenster
{
public:
    virtual ~Hauptfenster() = default;

    virtual platform::Form& fenster() = 0;
    // Lays out the main window's grids, once at start-up.
    virtual void Gitter_auslegen() = 0;
    // Loads the master data into the main window and fills the lists of implementation states.
    virtual void Stammdaten_laden() = 0;
};
