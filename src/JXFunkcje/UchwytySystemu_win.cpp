// The holders of a file found in the system's list of every open handle: each handle of a file
// in another process is duplicated here and compared with the file by its identity (volume and
// file index). Only disk files are asked, and the asking runs on a thread of its own within a
// bound: a handle of another kind (a pipe with a read pending) may keep a query waiting for good.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "JXFunkcje/ProcesyTrzymajacePlik_win.h"
#include "JXFunkcje/UchwytJadra_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// SystemExtendedHandleInformation: every handle of every process, with its process id.
constexpr ULONG SystemExtendedHandleInformation = 64;
constexpr LONG StatusInfoLengthMismatch = static_cast<LONG>(0xC0000004);

struct TWpisUchwytu {
    PVOID Obiekt;
    ULONG_PTR Pid;
    ULONG_PTR Uchwyt;
    ULONG Dostep;
    USHORT IndeksSladu;
    USHORT IndeksTypu;
    ULONG Atrybuty;
    ULONG Zarezerwowane;
};

struct TListaUchwytow {
    ULONG_PTR Ile;
    ULONG_PTR Zarezerwowane;
    TWpisUchwytu Wpisy[1];
};

using TNtQuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

// How long the handles of other processes are asked in all.
constexpr DWORD LimitPytanMs = 10000;

struct TTozsamosc {
    DWORD Wolumin = 0;
    DWORD IndeksWysoki = 0;
    DWORD IndeksNiski = 0;
    bool operator==(const TTozsamosc&) const = default;
};

bool TozsamoscPliku(HANDLE p_Plik, TTozsamosc& p_T) {
    BY_HANDLE_FILE_INFORMATION i;
    if (!GetFileInformationByHandle(p_Plik, &i))
        return false;
    p_T = {i.dwVolumeSerialNumber, i.nFileIndexHigh, i.nFileIndexLow};
    return true;
}

std::vector<unsigned char> ListaUchwytow() {
    auto zapytaj = reinterpret_cast<TNtQuerySystemInformation>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<unsigned char> bufor;
    if (!zapytaj)
        return bufor;
    bufor.resize(1 << 20);
    for (int proba = 0; proba < 8; ++proba) {
        ULONG dl = 0;
        const LONG stan = zapytaj(SystemExtendedHandleInformation, bufor.data(),
                                  static_cast<ULONG>(bufor.size()), &dl);
        if (stan == StatusInfoLengthMismatch) {
            bufor.resize(std::max<size_t>(bufor.size() * 2, dl + (64u << 10)));
            continue;
        }
        if (stan < 0)
            break;
        return bufor;
    }
    bufor.clear();
    return bufor;
}

// What the asking thread and its caller share; the thread may outlive the call.
struct TPoszukiwanie {
    std::mutex Zamek;
    std::condition_variable Koniec;
    bool Skonczone = false;
    std::vector<DWORD> Pidy;
};

void Szukaj(std::vector<TWpisUchwytu> p_Wpisy, TTozsamosc p_Cel,
            std::shared_ptr<TPoszukiwanie> p_Stan) {
    std::map<ULONG_PTR, TUchwytJadra> procesy;
    for (const TWpisUchwytu& w : p_Wpisy) {
        auto p = procesy.find(w.Pid);
        if (p == procesy.end())
            p = procesy
                    .emplace(w.Pid, TUchwytJadra(OpenProcess(PROCESS_DUP_HANDLE, FALSE,
                                                             static_cast<DWORD>(w.Pid)),
                                                 u"procesu"))
                    .first;
        if (!p->second.CzyOtwarty())
            continue;
        HANDLE kopia = nullptr;
        if (!DuplicateHandle(p->second.Uchwyt(), reinterpret_cast<HANDLE>(w.Uchwyt),
                             GetCurrentProcess(), &kopia, 0, FALSE, DUPLICATE_SAME_ACCESS))
            continue;
        TUchwytJadra uchwyt(kopia, u"pliku");
        TTozsamosc t;
        if (GetFileType(kopia) != FILE_TYPE_DISK || !TozsamoscPliku(kopia, t) || !(t == p_Cel))
            continue;
        std::lock_guard<std::mutex> z(p_Stan->Zamek);
        p_Stan->Pidy.push_back(static_cast<DWORD>(w.Pid));
    }
    std::lock_guard<std::mutex> z(p_Stan->Zamek);
    p_Stan->Skonczone = true;
    p_Stan->Koniec.notify_all();
}

} // namespace

std::vector<DWORD> PidyZUchwytowSystemu(const String& p_Plik) {
    // A handle of our own to the file: its identity, and in the list the type number that files
    // have (it differs between systems). Attributes only, which no sharing mode keeps out.
    TUchwytJadra wlasny(CreateFileW(W(p_Plik), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                        u"pliku");
    TTozsamosc cel;
    if (!wlasny.CzyOtwarty() || !TozsamoscPliku(wlasny.Uchwyt(), cel))
        return {};
    const std::vector<unsigned char> bufor = ListaUchwytow();
    if (bufor.empty())
        return {};
    const auto* lista = reinterpret_cast<const TListaUchwytow*>(bufor.data());
    const size_t ile = std::min<size_t>(
        lista->Ile, (bufor.size() - offsetof(TListaUchwytow, Wpisy)) / sizeof(TWpisUchwytu));
    const ULONG_PTR ten = GetCurrentProcessId();
    const TWpisUchwytu* koniec = lista->Wpisy + ile;
    const TWpisUchwytu* moj = std::find_if(lista->Wpisy, koniec, [&](const TWpisUchwytu& w) {
        return w.Pid == ten && reinterpret_cast<HANDLE>(w.Uchwyt) == wlasny.Uchwyt();
    });
    if (moj == koniec)
        return {};
    std::vector<TWpisUchwytu> pliki;
    for (const TWpisUchwytu* w = lista->Wpisy; w != koniec; ++w)
        if (w->IndeksTypu == moj->IndeksTypu && w->Pid != ten)
            pliki.push_back(*w);

    auto stan = std::make_shared<TPoszukiwanie>();
    std::thread(Szukaj, std::move(pliki), cel, stan).detach();
    std::unique_lock<std::mutex> z(stan->Zamek);
    // Past the bound the thread is left to its handle; what it found so far is the answer.
    stan->Koniec.wait_for(z, std::chrono::milliseconds(LimitPytanMs),
                          [&] { return stan->Skonczone; });
    return stan->Pidy;
}
