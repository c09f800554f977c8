#include "JXFunkcje/PrzeniesieniePoRestarcie_win.h"

#include "JXFunkcje/KluczRejestru_win.h"

bool CzyWolnoPrzenosicPoRestarcie() {
    // Where the system keeps PendingFileRenameOperations; the same for 32- and 64-bit programs.
    return TKluczRejestru::Otworz(HKEY_LOCAL_MACHINE,
                                  u"SYSTEM\\CurrentControlSet\\Control\\Session Manager",
                                  KEY_QUERY_VALUE | KEY_SET_VALUE)
        .CzyOtwarty();
}
