// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include <cstdlib>
#include <sstream>

namespace miv::app {

namespace {

bool given(const char* value) {
    return value != nullptr && *value != '\0';
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

const char* const kEnglishHelp =
    "Usage: %1 [OPTION]... [TEST]\n"
    "A matching test in Bulgarian: pair the items of the left list with those of the\n"
    "right one. Without TEST it runs the built-in test; TEST is a test file (.miv),\n"
    "a test folder or the content.toml in one.\n"
    "\n"
    "      --check TEST...    check each TEST and print every problem as\n"
    "                           FILE:LINE:COLUMN: message; opens no window\n"
    "      --pack FOLDER      check the test folder FOLDER and write it as one test\n"
    "                           file, FOLDER.miv beside the folder\n"
    "  -o, --output=FILE      with --pack: write FILE instead\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "\n"
    "The standard options of the Qt toolkit (for example -platform NAME) are\n"
    "accepted too.\n"
    "\n"
    "Exit status: 0 when all is well, 1 when a test has problems or cannot be\n"
    "written, 2 for a wrong command line.\n"
    "\n"
    "Examples:\n"
    "  %1 --check trees        check the test folder trees\n"
    "  %1 --pack trees         write trees.miv\n"
    "  %1 trees.miv            open the test\n";

const char* const kBulgarianHelp =
    "Употреба: %1 [ОПЦИЯ]... [ТЕСТ]\n"
    "Релационен тест на български: съпоставете елементите на левия списък с тези на\n"
    "десния. Без ТЕСТ програмата провежда вградения тест; ТЕСТ е файл с тест (.miv),\n"
    "папка с тест или файлът content.toml в нея.\n"
    "\n"
    "      --check ТЕСТ...    проверява всеки ТЕСТ и извежда всяка грешка като\n"
    "                           ФАЙЛ:РЕД:КОЛОНА: съобщение; не отваря прозорец\n"
    "      --pack ПАПКА       проверява папката с тест ПАПКА и я записва като един\n"
    "                           файл, ПАПКА.miv до папката\n"
    "  -o, --output=ФАЙЛ      с --pack: записва ФАЙЛ вместо това\n"
    "  -h, --help             показва тази помощ и излиза\n"
    "      --version          показва версията и излиза\n"
    "\n"
    "Приемат се и стандартните опции на библиотеката Qt (например -platform ИМЕ).\n"
    "\n"
    "Изходен код: 0, когато всичко е наред, 1, когато тестът има грешки или не може\n"
    "да бъде записан, 2 при грешен команден ред.\n"
    "\n"
    "Примери:\n"
    "  %1 --check trees        проверява папката с тест trees\n"
    "  %1 --pack trees         записва trees.miv\n"
    "  %1 trees.miv            отваря теста\n";

std::string replaceAll(std::string text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + with.size())) {
        text.replace(at, mark.size(), with);
    }
    return text;
}

}  // namespace

bool bulgarianLocale(const char* language, const char* all, const char* messages,
                     const char* lang) {
    const char* localeValue = given(all) ? all : given(messages) ? messages : lang;
    const std::string locale = given(localeValue) ? localeValue : "C";
    if (locale == "C" || locale == "POSIX" || startsWith(locale, "C.")) {
        return false;  // gettext reads no LANGUAGE under the C locale
    }
    if (given(language)) {
        std::istringstream list(language);
        std::string entry;
        while (std::getline(list, entry, ':')) {
            if (startsWith(entry, "bg")) {
                return true;
            }
            if (startsWith(entry, "en")) {
                return false;
            }
        }
    }
    return startsWith(locale, "bg");
}

Texts Texts::fromEnvironment(const std::string& program) {
    return Texts(program, bulgarianLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                          std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

std::string Texts::help() const {
    return replaceAll(bulgarian_ ? kBulgarianHelp : kEnglishHelp, "%1", program_);
}

std::string Texts::version() const {
    return program_ + " (" MIV_PACKAGE ") " MIV_VERSION "\n" +
           (bulgarian_ ? "Лиценз GPL-3.0-or-later: GNU GPL, версия 3 или по-нова "
                         "<https://gnu.org/licenses/gpl.html>.\n"
                         "Това е свободен софтуер: можете да го променяте и разпространявате.\n"
                         "НЯМА НИКАКВА ГАРАНЦИЯ, доколкото законът позволява.\n"
                       : "License GPL-3.0-or-later: GNU GPL version 3 or later "
                         "<https://gnu.org/licenses/gpl.html>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::string Texts::usageError(const CommandLine& line) const {
    using Problem = CommandLine::Problem;
    const std::string& s = line.subject;
    std::string what;
    switch (line.problem) {
        case Problem::UnknownOption:
            what = bulgarian_ ? "непозната опция „" + s + "“" : "unrecognized option '" + s + "'";
            break;
        case Problem::AmbiguousOption:
            what = bulgarian_ ? "опцията „" + s + "“ е двусмислена"
                              : "option '" + s + "' is ambiguous";
            break;
        case Problem::MissingValue:
            what = bulgarian_ ? "опцията „" + s + "“ изисква стойност"
                              : "option '" + s + "' requires an argument";
            break;
        case Problem::UnexpectedValue:
            what = bulgarian_ ? "опцията „" + s + "“ не приема стойност"
                              : "option '" + s + "' doesn't allow an argument";
            break;
        case Problem::TwoActions:
            what = bulgarian_ ? "„" + s + "“ не може да се съчетае с другото действие"
                              : "'" + s + "' cannot be combined with the other action";
            break;
        case Problem::SecondTest:
            what = bulgarian_ ? "един тест наведнъж: излишен аргумент „" + s + "“"
                              : "one test at a time: extra operand '" + s + "'";
            break;
        case Problem::NoTestToCheck:
            what =
                bulgarian_ ? "--check изисква поне един тест" : "--check needs at least one test";
            break;
        case Problem::NoFolderToPack:
            what = bulgarian_ ? "--pack изисква папка с тест" : "--pack needs a test folder";
            break;
        case Problem::OutputWithoutPack:
            what = bulgarian_ ? "-o се използва само с --pack" : "-o goes with --pack only";
            break;
        case Problem::None:
            break;
    }
    const std::string& p = program_;
    return p + ": " + what + "\n" +
           (bulgarian_
                ? "Употреба: " + p + " [ТЕСТ]\n          " + p + " --check ТЕСТ...\n          " +
                      p + " --pack ПАПКА [-o ФАЙЛ]\nЗа повече: „" + p + " --help“.\n"
                : "Usage: " + p + " [TEST]\n       " + p + " --check TEST...\n       " + p +
                      " --pack FOLDER [-o FILE]\nTry '" + p + " --help' for more information.\n");
}

std::string Texts::counted(const std::string& subject, const char* english, const char* bulgarian,
                           int pairs, int pictures) const {
    const std::string p = std::to_string(pairs);
    const std::string q = std::to_string(pictures);
    return subject + ": " +
           (bulgarian_ ? std::string(bulgarian) + " (двойки: " + p + ", картини: " + q + ")\n"
                       : std::string(english) + " (" + p + (pairs == 1 ? " pair, " : " pairs, ") +
                             q + (pictures == 1 ? " picture)\n" : " pictures)\n"));
}

std::string Texts::sound(const std::string& test, int pairs, int pictures) const {
    return counted(test, "the test is sound", "тестът е изправен", pairs, pictures);
}

std::string Texts::written(const std::string& file, int pairs, int pictures) const {
    return counted(file, "written", "записан", pairs, pictures);
}

}  // namespace miv::app
