#pragma once
// Unpacking a package archive into a target folder. No installed file is overwritten in place:
// each member is inflated into "Rozpak.tmp", compared with the file already there, and only a
// differing one is moved into "StareWersje" before the new file takes its name.
#include <cstddef>

#include "ArchiwumPak/DziennikZmian.h"
#include "ArchiwumPak/PodzialPamieci.h"
#include "ArchiwumPak/PostepRozprowadzenia.h"
#include "ArchiwumPak/ZajetyPlik.h"
#include "ArchiwumPak/pak_list.h"
#include "JXFunkcje/Tekst.h"

// p_FolderDocelowy ends with a path separator. Appends to p_Log (never clears it); true when
// every member was handled and none failed to decompress. Raises when the archive cannot be
// opened. p_Postep, when given, hears of each member as it is written. An installed file that
// other processes hold is logged with them; p_Zajety, when given, then decides whether the move
// is tried again or the file replaced at the next restart (a member so scheduled counts as
// handled). p_Dziennik, when given, hears of each file before it changes and after.
bool RozpakujPak(const String& p_Archiwum, const String& p_FolderDocelowy, String& p_Log,
                 bool p_English, IPostepRozprowadzenia* p_Postep = nullptr,
                 IZajetyPlik* p_Zajety = nullptr, IDziennikZmian* p_Dziennik = nullptr);

// The bytes an unpack writes: the unpacked sizes of the members whose data lie in the archive;
// 0 for an archive that cannot be opened or whose table is damaged.
int64_t PracaRozpakowania(const String& p_Archiwum);

// True unless both files are found and have equal size and equal last-write DOS stamp; a
// hidden or system file is not found.
bool PlikiRozne(const String& p_Plik1, const String& p_Plik2);

// Sets a file's last-write time from a DOS stamp (local time). If the file cannot be opened
// the log says so, naming p_PlikDocelowy (the member's target); a failure to set the time is
// not reported.
void UstawDateDos(const String& p_Plik, int32_t p_DataDos, const String& p_PlikDocelowy,
                  String& p_Log, bool p_English);

// A member's name: UTF-8 in the current table format, the system's ANSI code page in the old.
String NazwaCzlonu(TFormatPak p_Format, const AnsiString& p_Nazwa);
