// GateWords: what the grown-ups' gate says, in each language the spoken praise speaks (English
// and the pack's language folders): its title, the question, the word after a wrong answer, the
// notice when a page cannot be opened, and the number words the question is put in.
#pragma once

#include <array>
#include <string>

struct GateWords {
  const char* code;    // the language code, as the game's language list has it
  const char* title;   // over the card
  const char* ask;     // over the number in words
  const char* again;   // in the question's place after a wrong answer, with a new number
  const char* noPage;  // the page could not be opened on this computer
  std::array<const char*, 10> numbers;  // zero to nine
};

// The words for a language code; English for a code without its own.
const GateWords& gateWords(const std::string& code);
