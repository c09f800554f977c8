/*
 * Keeps the single class kernel and the registry behind it. JadroKlas() makes the kernel lazily
 * under a lock and publishes it atomically; descriptors announced before or after that moment are
 * all registered, because the list of described classes and the publication share one lock. Each
 * kernel has a generation number, and a class's cached description counts only for the kernel of
 * that generation. The kernel also maps names and numbers to classes, keeps editing functions by
 * upper-cased name, and holds counted references to service interfaces. At exit ZakonczJadroKlas
 * drops the kernel, reporting interfaces still registered and any Exception raised while freeing
 * it.
 */
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TListaOpisowKlas.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

#ifdef _WIN32
// RaportJadra_win.cpp: a message box with the executable's name as its caption.
void PokazRaportJadraWin32(const String& p_Tekst);
#endif

namespace {

std::mutex GTworzenieJadra;
std::atomic<TJadroKlas*> GJadro{nullptr};
// Each kernel has its own generation, so that descriptions kept by classes for an earlier
// kernel are not taken for the current one's.
std::atomic<unsigned> GPokolenie{0};

#ifdef _WIN32
// On Windows the report is a message box; elsewhere it goes to standard error.
const TRaportJadra RaportDomyslny = PokazRaportJadraWin32;
#else
void RaportNaWyjscieBledow(const String& p_Tekst) {
    String t = p_Tekst;
    // Reports use '\r' as their line break; here it becomes '\n' for the terminal.
    for (Char& c : t)
        if (c == u'\r')
            c = u'\n';
    std::fprintf(stderr, "%s\n", TekstNaUTF8(t).c_str());
}

const TRaportJadra RaportDomyslny = RaportNaWyjscieBledow;
#endif

std::atomic<TRaportJadra> GRaport{RaportDomyslny};

// The described classes, whether a kernel exists or not.
std::mutex& BlokadaOpisanych() {
    static std::mutex blokada;
    return blokada;
}

std::vector<TKlasaPola>& Opisane() {
    static std::vector<TKlasaPola> klasy;
    return klasy;
}

// The framework's own descriptors are made before the kernel, so that they outlive it at exit
// (statics go in the reverse order of their making).
void PrzygotujKlasyFrameworku() {
    // Touching each framework descriptor makes its function-local static now, before the kernel,
    // so it is destroyed after the kernel at exit.
    TJadroKlas::Klasa();
    TListaOpisowKlas::Klasa();
    TOpisKlasy::Klasa();
    TListaWlasciwosci::Klasa();
    TWlasciwosc::Klasa();
    TPoleString::Klasa();
    TPoleInteger::Klasa();
    TPoleBoolean::Klasa();
}

void ZakonczJadroPrzyWyjsciu() {
    ZakonczJadroKlas();
}

} // namespace

// The kernel's one own field, OpisKlasyNr, holds the list of class descriptions and is typed
// TListaOpisowKlas.
JX_OPIS_KLASY(TJadroKlas, TMetaTObiektu, u"TJadroKlas", &TObiektTS::Klasa(),
              FabrykaKlasy<TJadroKlas>, {{OpisKlasyNr, u"OpisKlasy", []() -> const TMetaPola& {
                                              return TListaOpisowKlas::Klasa();
                                          }}});

void UstawDefFormatDatyICzasu(TFormatSettings& fs) {
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u' ';
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u':';
    fs.ListSeparator = u';';
    fs.CurrencyString = u"zł";
    fs.CurrencyDecimals = 2;
    fs.CurrencyFormat = 3;
    fs.NegCurrFormat = 8;
    fs.ShortDateFormat = u"yyyy-MM-dd";
    fs.LongDateFormat = u"d MMMM yyyy";
    fs.ShortTimeFormat = u"hh:mm";
    fs.LongTimeFormat = u"hh:mm:ss";
    // The AM/PM markers are emptied, and the rest of the date, time and money settings are fixed
    // values, not read from the system locale.
    fs.TimeAMString.clear();
    fs.TimePMString.clear();
    UstawPolskieNazwy(fs);
    fs.TwoDigitYearCenturyWindow = 50;
}

// The generation is pre-incremented, so the first kernel gets 1, while a class's cached generation
// starts at 0 and matches no kernel.
TJadroKlas::TJadroKlas(TObiektBazowy* rodzic) : TObiektTS(rodzic), FPokolenie(++GPokolenie) {
    UstawDefFormatDatyICzasu(FormatSettings);
}

TJadroKlas::~TJadroKlas() noexcept(false) {
    {
        std::lock_guard<std::recursive_mutex> blokada(FBlokadaInterfejsow);
        // Releases the reference taken for each interface still registered.
        for (IInterface* i : FInterfejsy)
            i->_Release();
        FInterfejsy.clear();
        FNazwyObImplInt.clear();
    }
    ZakonczZycie();
}

TJadroKlas& JadroKlas() {
    // Fast path with no lock once a kernel is published.
    if (TJadroKlas* j = GJadro.load(std::memory_order_acquire))
        return *j;
    std::lock_guard<std::mutex> blokada(GTworzenieJadra);
    // Second check under the lock: another thread may have made the kernel while this one waited.
    if (TJadroKlas* j = GJadro.load(std::memory_order_relaxed))
        return *j;
    // Survives kernel re-creation after ZakonczJadroKlas, so the exit handler is installed only
    // once.
    static bool poWyjsciu = false;
    PrzygotujKlasyFrameworku();
    auto* j = new TJadroKlas();
    {
        // Known by name before anyone can ask this kernel.
        std::lock_guard<std::mutex> opisane(BlokadaOpisanych());
        for (TKlasaPola k : Opisane())
            j->RejestrujKlase(k);
        // Publishing under the same lock as ZglosOpisanaKlase means a class announced concurrently
        // is either already in Opisane for the loop above or sees this kernel and registers
        // itself.
        GJadro.store(j, std::memory_order_release);
    }
    if (!poWyjsciu) {
        std::atexit(ZakonczJadroPrzyWyjsciu);
        poWyjsciu = true;
    }
    return *j;
}

void ZglosOpisanaKlase(TKlasaPola Klasa) {
    TJadroKlas* j;
    {
        std::lock_guard<std::mutex> blokada(BlokadaOpisanych());
        // The class is recorded even without a kernel, so a later kernel picks it up.
        Opisane().push_back(Klasa);
        j = GJadro.load(std::memory_order_acquire);
    }
    if (j)
        j->RejestrujKlase(Klasa);
}

void ZapomnijOpisanaKlase(TKlasaPola Klasa) {
    TJadroKlas* j;
    {
        std::lock_guard<std::mutex> blokada(BlokadaOpisanych());
        auto& klasy = Opisane();
        // Removes every copy of this descriptor pointer from the list.
        klasy.erase(std::remove(klasy.begin(), klasy.end(), Klasa), klasy.end());
        j = GJadro.load(std::memory_order_acquire);
    }
    if (j)
        j->ZapomnijKlase(Klasa);
}

const TFormatSettings& FormatJadra() {
    return JadroKlas().FormatSettings;
}

void UstawRaportJadra(TRaportJadra p_Raport) {
    // A null report function restores the default one.
    GRaport = p_Raport ? p_Raport : RaportDomyslny;
}

void ZakonczJadroKlas() {
    TJadroKlas* j;
    {
        std::lock_guard<std::mutex> blokada(GTworzenieJadra);
        // Taking the kernel out under the creation lock means a later JadroKlas() builds a fresh
        // kernel with a new generation.
        j = GJadro.exchange(nullptr);
    }
    if (!j)
        return;
    try {
        String nazwy = j->NiewyrejestrowaneInterfejsy();
        if (!nazwy.empty())
            GRaport.load()(Format(u"UWAGA!\rNiewyrejestrowane interfejsy z jądra:\r%s", {nazwy}));
        j->Zwolnij();
    } catch (const Exception& e) {
        GRaport.load()(Format(u"UWAGA!\rWyjątek przy zwalnianiu jądra:\r%s", {e.Message()}));
    }
}

// Class descriptions -------------------------------------------------------------------------

TListaOpisowKlas* TJadroKlas::GetOpisyKlas() {
    return static_cast<TListaOpisowKlas*>(PoleObiektowe(OpisKlasyNr, &TListaOpisowKlas::Klasa()));
}

const TOpisKlasy* TJadroKlas::OpisKlasy(TKlasaTObiekt Klasa) {
    // The acquire load pairs with the release store below: seeing this kernel's generation
    // guarantees the matching description pointer is visible.
    if (Klasa->FPokolenieOpisu.load(std::memory_order_acquire) == FPokolenie)
        return Klasa->FOpis.load(std::memory_order_relaxed);
    TBlokadaObiektu blokada(this);
    const TOpisKlasy* opis = GetOpisyKlas()->GetOpisKlasy(Klasa);
    // The description is stored before the generation, so no reader meets a new generation with an
    // old pointer.
    Klasa->FOpis.store(opis, std::memory_order_relaxed);
    Klasa->FPokolenieOpisu.store(FPokolenie, std::memory_order_release);
    return opis;
}

TKlasaPola TJadroKlas::TypPolaKlasy(TKlasaTObiekt Klasa, NrPola nr) {
    if (nr < 0)
        return nullptr;
    return OpisKlasy(Klasa)->TypPola(nr);
}

String TJadroKlas::NazwaPolaKlasy(TKlasaTObiekt Klasa, NrPola nr) {
    if (nr < 0)
        return String();
    return OpisKlasy(Klasa)->NazwaPola(nr);
}

NrPola TJadroKlas::NrPolaONazwieKlasy(TKlasaTObiekt Klasa, StringView nazwa) {
    return OpisKlasy(Klasa)->JestPoleONazwie(nazwa);
}

int TJadroKlas::NajwyzszyNrPolaKlasy(TKlasaTObiekt Klasa) {
    // Number of declared properties minus one; a class with none gives -1.
    return OpisKlasy(Klasa)->IleWlasciwosci() - 1;
}

TKlasaObiektu TJadroKlas::TypObiektowListy(TKlasaPola Klasa) {
    // Any descriptor that is not a list gives null.
    auto* lista = dynamic_cast<const TMetaListy*>(Klasa);
    return lista ? lista->TypObiektowListy() : nullptr;
}

// Class registry ------------------------------------------------------------------------------

void TJadroKlas::RejestrujKlase(TKlasaPola Klasa) {
    TBlokadaObiektu blokada(this);
    // emplace keeps the first descriptor under a name; a later one with the same name is not
    // stored.
    FListaKlas.emplace(Klasa->NazwaKlasy(), Klasa);
}

void TJadroKlas::WyrejestrujKlase(TKlasaPola Klasa) {
    TBlokadaObiektu blokada(this);
    // Removes whatever descriptor holds the name, unlike ZapomnijKlase.
    FListaKlas.erase(Klasa->NazwaKlasy());
}

void TJadroKlas::ZapomnijKlase(TKlasaPola Klasa) {
    TBlokadaObiektu blokada(this);
    auto it = FListaKlas.find(Klasa->NazwaKlasy());
    // Erases only if the entry is this very descriptor, so a dying descriptor cannot remove
    // another class of the same name.
    if (it != FListaKlas.end() && it->second == Klasa)
        FListaKlas.erase(it);
}

bool TJadroKlas::JestKlasaONazwie(StringView NazwaKlasy, TKlasaPola& Klasa) {
    TBlokadaObiektu blokada(this);
    auto it = FListaKlas.find(String(NazwaKlasy));
    Klasa = it == FListaKlas.end() ? nullptr : it->second;
    return Klasa != nullptr;
}

void TJadroKlas::DajListeZnanychKlas(TStringList& Lista) {
    TBlokadaObiektu blokada(this);
    Lista.Clear();
    for (const auto& [nazwa, klasa] : FListaKlas)
        Lista.Add(nazwa);
}

int32_t TJadroKlas::NumerKlasy(TKlasaPola Klasa) {
    // Null has number 0, which KlasaONumerze maps back to null.
    if (!Klasa)
        return 0;
    TBlokadaObiektu blokada(this);
    // The first request for a class gives it the next number: first class 1, second 2. Later
    // requests return the same number.
    auto [it, nowy] = FNumeryKlas.emplace(Klasa, static_cast<int32_t>(FKlasyWgNumeru.size()) + 1);
    if (nowy)
        FKlasyWgNumeru.push_back(Klasa);
    return it->second;
}

TKlasaPola TJadroKlas::KlasaONumerze(int32_t Numer) {
    TBlokadaObiektu blokada(this);
    // Numbers are 1-based indexes into FKlasyWgNumeru; 0, negatives and numbers never given answer
    // null.
    return (Numer >= 1 && static_cast<size_t>(Numer) <= FKlasyWgNumeru.size())
               ? FKlasyWgNumeru[static_cast<size_t>(Numer) - 1]
               : nullptr;
}

// Editing functions ---------------------------------------------------------------------------

void TJadroKlas::RejestrujFunEdycji(TKlasaPola KlasaEdycji, TFunEdycji FunEdycji) {
    TBlokadaObiektu blokada(this);
    // Registering an editing function also registers the class by name.
    RejestrujKlase(KlasaEdycji);
    // The key is upper-cased, so lookups ignore ASCII letter case; a null function removes the
    // entry.
    String nazwa = UpperCaseAscii(KlasaEdycji->NazwaKlasy());
    if (FunEdycji)
        FListaFunEdycji[nazwa] = FunEdycji;
    else
        FListaFunEdycji.erase(nazwa);
}

bool TJadroKlas::JestFunEdycji(TKlasaPola KlasaEdycji, TFunEdycji& FunEdycji) {
    TBlokadaObiektu blokada(this);
    auto it = FListaFunEdycji.find(UpperCaseAscii(KlasaEdycji->NazwaKlasy()));
    FunEdycji = it == FListaFunEdycji.end() ? nullptr : it->second;
    return FunEdycji != nullptr;
}

// Service interfaces --------------------------------------------------------------------------

void TJadroKlas::RejestrujInterfejs(IInterface* p_Interfejs) {
    if (!p_Interfejs)
        return;
    std::lock_guard<std::recursive_mutex> blokada(FBlokadaInterfejsow);
    // A null or already registered interface is ignored, so each holds one reference from the
    // kernel.
    for (IInterface* i : FInterfejsy)
        if (i == p_Interfejs)
            return;
    FInterfejsy.push_back(p_Interfejs);
    p_Interfejs->_AddRef();
    TObiektInterfejsowy* o = TObiektInterfejsowy::ObiektZa(p_Interfejs);
    // The names run parallel to FInterfejsy, index for index; "?" when no implementing object is
    // found.
    FNazwyObImplInt.push_back(o ? o->NazwaKlasy() : String(u"?"));
}

bool TJadroKlas::WyrejestrujInterfejs(IInterface* p_Interfejs) {
    IInterface* zwolnij = nullptr;
    {
        std::lock_guard<std::recursive_mutex> blokada(FBlokadaInterfejsow);
        for (size_t i = 0; i < FInterfejsy.size(); ++i)
            if (FInterfejsy[i] == p_Interfejs) {
                zwolnij = p_Interfejs;
                FInterfejsy.erase(FInterfejsy.begin() + static_cast<std::ptrdiff_t>(i));
                FNazwyObImplInt.erase(FNazwyObImplInt.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    // Released outside the lock: the last reference may free an object that unregisters more.
    if (zwolnij)
        zwolnij->_Release();
    return zwolnij != nullptr;
}

bool TJadroKlas::DajInterfejs(const TGUID& p_IID, void*& p_Obj) {
    std::lock_guard<std::recursive_mutex> blokada(FBlokadaInterfejsow);
    // Searches from the newest registration back, so a later interface answering the same IID
    // takes precedence.
    for (size_t i = FInterfejsy.size(); i-- > 0;)
        if (FInterfejsy[i]->QueryInterface(p_IID, &p_Obj) == S_OK_ && p_Obj)
            return true;
    // On failure the out pointer is always set to null.
    p_Obj = nullptr;
    return false;
}

void TJadroKlas::DajInterfejsGdyBrak(const TGUID& p_IID, void*& p_Obj) {
    // A pointer already set is left as it is.
    if (!p_Obj)
        DajInterfejs(p_IID, p_Obj);
}

void TJadroKlas::DajInterfejsLubBlad(const TGUID& p_IID, void*& p_Obj, const String& p_MaskaBledu) {
    if (DajInterfejs(p_IID, p_Obj))
        return;
    String maska = p_MaskaBledu.empty() ? String(u"brak interfejsu %s") : p_MaskaBledu;
    // Without a %s the GUID is appended, so the message always names the missing interface.
    if (maska.find(u"%s") == String::npos)
        maska += u" %s";
    throw JXException(Format(maska, {GUIDNaTekst(p_IID)}));
}

TObject* TJadroKlas::DajObiektImplInterfejs(IInterface* I) {
    return TObiektInterfejsowy::ObiektZa(I);
}

bool TJadroKlas::DajGUIDInterfejsu(IInterface* I, TGUID& GUID) {
    TObiektInterfejsowy* o = TObiektInterfejsowy::ObiektZa(I);
    if (!o)
        return false;
    std::vector<std::pair<TGUID, IInterface*>> lista;
    o->DajInterfejsy(lista);
    // Finds the IID under which the implementing object exposes exactly this pointer.
    for (const auto& [iid, intf] : lista)
        if (intf == I) {
            GUID = iid;
            return true;
        }
    return false;
}

String TJadroKlas::NiewyrejestrowaneInterfejsy() {
    std::lock_guard<std::recursive_mutex> blokada(FBlokadaInterfejsow);
    String wynik;
    // Each name ends with "\r\n"; the result is empty when nothing remains registered.
    for (const String& n : FNazwyObImplInt)
        wynik += n + u"\r\n";
    return wynik;
}

// Names ---------------------------------------------------------------------------------------

String NazwaPolaNaEkran(StringView NazPola) {
    auto Wielka = [](Char c) { return c >= u'A' && c <= u'Z'; };
    String wynik;
    for (size_t i = 0; i < NazPola.size(); ++i) {
        Char c = NazPola[i];
        if (c == u'_') {
            wynik.push_back(u' ');
            continue;
        }
        // An ASCII capital after a non-capital starts a new word and gets a space. It becomes
        // lower case unless the next character is a capital too: "KwotaNetto" gives "Kwota netto",
        // "DataNIP" gives "Data NIP".
        if (Wielka(c) && i > 0 && !Wielka(NazPola[i - 1])) {
            wynik.push_back(u' ');
            if (i + 1 == NazPola.size() || !Wielka(NazPola[i + 1]))
                c = static_cast<Char>(c + 32);
        }
        wynik.push_back(c);
    }
    // Trim strips spaces from the ends, such as one from a leading underscore.
    return Trim(wynik);
}
