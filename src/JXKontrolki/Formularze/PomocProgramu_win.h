#pragma once
// Help of a program that has no handler of its own: its HTML Help file, by default beside the
// program under the program's name with ".chm", opened at the topic as a keyword.
#include "JXFunkcje/Tekst.h"

// The program's help file; empty puts the default back.
void UstawPlikPomocy(const String& p_Plik);
String PlikPomocy();
// Opens the file at the topic; without the file the user is told that there is no help.
void OtworzPomocProgramu(const String& p_Temat);
