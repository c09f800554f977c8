#pragma once
// What an independent XML parser (libxml2) sees in a document: elements with their attributes
// and texts, one element per line, children indented; empty when it refuses the document.
#include <string>

// Whether the parser is there (the native build); the Windows build runs without it.
bool JestParserXML();
// name attr="value" ... text="..." per element; libxml2's error text instead when it fails.
std::string ObrazXML(const std::string& p_Dokument);
