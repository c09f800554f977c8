// The holders of a file as the system's Restart Manager lists them. Its DLL is not a known one, so
// it is loaded at run time from the system folder; a system without it lists no one.
#include <windows.h>

#include <restartmanager.h>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/ProcesyTrzymajacePlik_win.h"
#include "JXFunkcje/WinTekst_win.h"

std::vector<DWORD> PidyZMenedzeraRestartu(const String& p_Plik) {
    const wchar_t* dll = L"rstrtmgr.dll";
    auto start = FunkcjaBibliotekiSystemu<decltype(&RmStartSession)>(dll, "RmStartSession");
    auto zarejestruj =
        FunkcjaBibliotekiSystemu<decltype(&RmRegisterResources)>(dll, "RmRegisterResources");
    auto lista = FunkcjaBibliotekiSystemu<decltype(&RmGetList)>(dll, "RmGetList");
    auto koniec = FunkcjaBibliotekiSystemu<decltype(&RmEndSession)>(dll, "RmEndSession");
    std::vector<DWORD> pidy;
    if (!start || !zarejestruj || !lista || !koniec)
        return pidy;
    DWORD sesja = 0;
    WCHAR klucz[CCH_RM_SESSION_KEY + 1] = {};
    if (start(&sesja, 0, klucz) != ERROR_SUCCESS)
        return pidy;
    LPCWSTR pliki[] = {W(p_Plik)};
    if (zarejestruj(sesja, 1, pliki, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        std::vector<RM_PROCESS_INFO> info;
        // The list may grow between the two calls: asked again while it does.
        for (int proba = 0; proba < 5; ++proba) {
            UINT potrzeba = 0;
            UINT ile = static_cast<UINT>(info.size());
            DWORD powod = 0;
            const DWORD w = lista(sesja, &potrzeba, &ile, info.empty() ? nullptr : info.data(),
                                  &powod);
            if (w == ERROR_MORE_DATA) {
                info.resize(potrzeba);
                continue;
            }
            if (w == ERROR_SUCCESS)
                for (UINT i = 0; i < ile; ++i)
                    pidy.push_back(info[i].Process.dwProcessId);
            break;
        }
    }
    koniec(sesja);
    return pidy;
}
