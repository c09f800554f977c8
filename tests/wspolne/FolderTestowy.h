#pragma once
// A fresh folder of the system's temporary folder for one test, removed with everything in it
// at the end; portable (std::filesystem).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "JXFunkcje/Tekst.h"

class TFolderTestowy : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device los;
        FFolder = std::filesystem::temp_directory_path() /
                  ("JXTest_" + std::to_string(los()) + std::to_string(los()));
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }
    String Plik(const char* nazwa) const { return (FFolder / nazwa).u16string(); }
    std::string Tresc(const char* nazwa) const {
        std::ifstream f(FFolder / nazwa, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void Zapisz(const char* nazwa, const std::string& tresc) const {
        std::ofstream(FFolder / nazwa, std::ios::binary) << tresc;
    }
    std::filesystem::path FFolder;
};
