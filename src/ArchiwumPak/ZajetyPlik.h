#pragma once
// An installed file that other processes hold open, so that it cannot be moved aside: whoever
// runs the unpack decides what then (try again once the program is closed, replace the file at
// the next restart of the system, or give up as ever).
#include <vector>

#include "JXFunkcje/ProcesTrzymajacy.h"

enum class TDecyzjaZajetego { dzAnuluj, dzPonow, dzPoRestarcie };

class IZajetyPlik {
public:
    virtual ~IZajetyPlik() = default;
    // Asked on the thread that unpacks. p_PoRestarcie: replacing at the next restart can be
    // scheduled (dzPoRestarcie is then an answer it takes; otherwise it counts as dzAnuluj).
    virtual TDecyzjaZajetego Zdecyduj(const String& p_Plik,
                                      const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                                      bool p_PoRestarcie) = 0;
    // The file's replacement has been scheduled for the next restart.
    virtual void Zaplanowany(const String& p_Plik) = 0;
};

// "VELMORA.EXE (process 1234, user Anna)"; the user left out when it is not known.
String OpisTrzymajacego(const TProcesTrzymajacy& p_Proces, bool p_English);
