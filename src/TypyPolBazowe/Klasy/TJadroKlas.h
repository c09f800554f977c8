#pragma once
// The class kernel: the one process-wide registry of the framework. It describes classes by
// their declared properties (and so answers the field questions no class answers itself),
// registers classes by name for the readers of the stored forms, keeps editing functions per
// field class, the registered service interfaces, and the fixed number and date settings of
// the stored forms. Made on first request, freed at process exit.
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "JXFunkcje/UstawieniaFormatu.h"
#include "TypyPolBazowe/Obiekty/Interfejsy.h"
#include "TypyPolBazowe/Obiekty/TObiektTS.h"

class TListaOpisowKlas;
class TOpisKlasy;
class TStringList;

// An editing function of a field class: edits the field (or only shows it, with p_Podglad).
using TFunEdycji = bool (*)(TPole* p_Pole, TObject* p_ParamEdycji, bool p_Podglad);

class TJadroKlas : public TObiektTS {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { OpisKlasyNr = 0 };
    explicit TJadroKlas(TObiektBazowy* rodzic = nullptr);
    ~TJadroKlas() noexcept(false) override;

    TFormatSettings FormatSettings;

    // Class descriptions ------------------------------------------------------------------
    TListaOpisowKlas* GetOpisyKlas();
    // Built on the first request; errors of building are raised every time, nothing is kept.
    const TOpisKlasy* OpisKlasy(TKlasaTObiekt Klasa);
    TKlasaPola TypPolaKlasy(TKlasaTObiekt Klasa, NrPola nr);
    String NazwaPolaKlasy(TKlasaTObiekt Klasa, NrPola nr);
    NrPola NrPolaONazwieKlasy(TKlasaTObiekt Klasa, StringView nazwa);
    // The number of described fields minus one.
    int NajwyzszyNrPolaKlasy(TKlasaTObiekt Klasa);
    // The element class of a list class; nil for anything else.
    static TKlasaObiektu TypObiektowListy(TKlasaPola Klasa);

    // Class registry (names compare without letter case; the first record of a name stays);
    // every described data class and list is in it from the kernel's creation on -----------
    void RejestrujKlase(TKlasaPola Klasa);
    void WyrejestrujKlase(TKlasaPola Klasa);
    // Removes the name only while it stands for this class (a descriptor that is gone).
    void ZapomnijKlase(TKlasaPola Klasa);
    bool JestKlasaONazwie(StringView NazwaKlasy, TKlasaPola& Klasa);
    void DajListeZnanychKlas(TStringList& Lista);
    // A class as a number (for fields that hold a class reference) and back; 0 is nil.
    int32_t NumerKlasy(TKlasaPola Klasa);
    TKlasaPola KlasaONumerze(int32_t Numer);

    // Editing functions, by class name in capitals; nil removes ----------------------------
    void RejestrujFunEdycji(TKlasaPola KlasaEdycji, TFunEdycji FunEdycji);
    bool JestFunEdycji(TKlasaPola KlasaEdycji, TFunEdycji& FunEdycji);

    // Service interfaces (a lock of their own) --------------------------------------------
    // Nil or an interface already there is ignored; else one reference is taken.
    void RejestrujInterfejs(IInterface* p_Interfejs);
    bool WyrejestrujInterfejs(IInterface* p_Interfejs);
    // The most recently registered interface that has p_IID answers (with a reference).
    bool DajInterfejs(const TGUID& p_IID, void*& p_Obj);
    void DajInterfejsGdyBrak(const TGUID& p_IID, void*& p_Obj);
    // "brak interfejsu %s", or the caller's mask (" %s" appended when it has none).
    void DajInterfejsLubBlad(const TGUID& p_IID, void*& p_Obj,
                             const String& p_MaskaBledu = String());
    static TObject* DajObiektImplInterfejs(IInterface* I);
    static bool DajGUIDInterfejsu(IInterface* I, TGUID& GUID);
    // The implementing classes of the interfaces still registered, one per line.
    String NiewyrejestrowaneInterfejsy();

private:
    struct TMniejszeBezWielkosci {
        bool operator()(const String& a, const String& b) const {
            return CompareTextNoCase(a, b) < 0;
        }
    };
    std::map<String, TKlasaPola, TMniejszeBezWielkosci> FListaKlas;
    std::map<String, TFunEdycji> FListaFunEdycji;
    std::recursive_mutex FBlokadaInterfejsow;
    std::vector<IInterface*> FInterfejsy;
    std::vector<String> FNazwyObImplInt;
    std::vector<TKlasaPola> FKlasyWgNumeru;
    std::unordered_map<TKlasaPola, int32_t> FNumeryKlas;
    unsigned FPokolenie;
};

// The kernel, made on the first request.
TJadroKlas& JadroKlas();
// Every descriptor of a data class or list reports itself when it is made and when it is gone,
// so that the kernel knows the class by name whenever the kernel is made.
void ZglosOpisanaKlase(TKlasaPola Klasa);
void ZapomnijOpisanaKlase(TKlasaPola Klasa);
// The kernel's number and date settings.
const TFormatSettings& FormatJadra();
// The kernel's settings: decimal point ".", blank between thousands, "yyyy-MM-dd", "hh:mm:ss",
// Polish names, "zł".
void UstawDefFormatDatyICzasu(TFormatSettings& fs);

// What happens at process exit: when interfaces are still registered the user is told, then
// the kernel is freed; an error on the way is told too. A later request makes a new kernel.
void ZakonczJadroKlas();
// How the user is told; by default a message box on Windows, the error output elsewhere.
using TRaportJadra = void (*)(const String& p_Tekst);
void UstawRaportJadra(TRaportJadra p_Raport);

// A field name made readable: "_" as a blank, a blank before each capital that follows a
// non-capital, that capital lowered unless a capital follows; trimmed.
String NazwaPolaNaEkran(StringView NazPola);
