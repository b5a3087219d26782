// The gate's words, one row per language; a number word is what a grown-up would say aloud when
// reading out a single digit.
#include "gate/GateWords.h"

namespace {

// clang-format off
constexpr GateWords kWords[] = {
    {"en", "For grown-ups", "Tap these numbers:", "Not quite. Try these:",
     "The page cannot be opened on this computer.",
     {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
    {"de", "Für Erwachsene", "Tippe diese Zahlen:", "Nicht ganz. Versuche diese:",
     "Die Seite kann auf diesem Computer nicht geöffnet werden.",
     {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
    {"fr", "Pour les adultes", "Touchez ces chiffres :", "Pas tout à fait. Essayez ceux-ci :",
     "La page ne peut pas être ouverte sur cet ordinateur.",
     {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
    {"es", "Para adultos", "Toca estos números:", "No exactamente. Prueba estos:",
     "La página no se puede abrir en este ordenador.",
     {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
    {"it", "Per gli adulti", "Tocca questi numeri:", "Non proprio. Prova questi:",
     "La pagina non si può aprire su questo computer.",
     {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"}},
    {"nl", "Voor volwassenen", "Tik deze cijfers aan:", "Niet helemaal. Probeer deze:",
     "De pagina kan op deze computer niet worden geopend.",
     {"nul", "één", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"}},
    {"pt", "Para adultos", "Toque nestes números:", "Não exatamente. Experimente estes:",
     "A página não pode ser aberta neste computador.",
     {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"}},
    {"pl", "Dla dorosłych", "Dotknij tych cyfr:", "Nie całkiem. Spróbuj tych:",
     "Tej strony nie można otworzyć na tym komputerze.",
     {"zero", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"}},
    {"tr", "Yetişkinler için", "Bu sayılara dokunun:", "Tam değil. Bunları deneyin:",
     "Sayfa bu bilgisayarda açılamıyor.",
     {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"}},
    {"sv", "För vuxna", "Tryck på de här siffrorna:", "Inte riktigt. Försök med de här:",
     "Sidan kan inte öppnas på den här datorn.",
     {"noll", "ett", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio"}},
    {"da", "For voksne", "Tryk på disse tal:", "Ikke helt. Prøv disse:",
     "Siden kan ikke åbnes på denne computer.",
     {"nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni"}},
    {"no", "For voksne", "Trykk på disse tallene:", "Ikke helt. Prøv disse:",
     "Siden kan ikke åpnes på denne datamaskinen.",
     {"null", "en", "to", "tre", "fire", "fem", "seks", "sju", "åtte", "ni"}},
    {"fi", "Aikuisille", "Napauta nämä numerot:", "Ei aivan. Kokeile näitä:",
     "Sivua ei voi avata tällä tietokoneella.",
     {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan",
      "yhdeksän"}},
    {"cs", "Pro dospělé", "Klepněte na tato čísla:", "Ne úplně. Zkuste tato:",
     "Stránku nelze na tomto počítači otevřít.",
     {"nula", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"}},
    {"ro", "Pentru adulți", "Atingeți aceste cifre:", "Nu chiar. Încercați acestea:",
     "Pagina nu poate fi deschisă pe acest calculator.",
     {"zero", "unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt", "nouă"}},
    {"ru", "Для взрослых", "Нажмите эти цифры:", "Не совсем. Попробуйте эти:",
     "Эту страницу нельзя открыть на этом компьютере.",
     {"ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"}},
    {"hu", "Felnőtteknek", "Koppintson ezekre a számokra:", "Nem egészen. Próbálja ezeket:",
     "Az oldal nem nyitható meg ezen a számítógépen.",
     {"nulla", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"}},
    {"el", "Για μεγάλους", "Πατήστε αυτούς τους αριθμούς:", "Όχι ακριβώς. Δοκιμάστε αυτούς:",
     "Η σελίδα δεν μπορεί να ανοίξει σε αυτόν τον υπολογιστή.",
     {"μηδέν", "ένα", "δύο", "τρία", "τέσσερα", "πέντε", "έξι", "επτά", "οκτώ", "εννέα"}},
};
// clang-format on

}  // namespace

// Searches the table from the top and returns a reference to the matching row. The table is
// constant and lives as long as the program, so callers may keep the reference, and nothing is
// copied. The gate looks its row up again each time it needs words. The row's number words are
// indexed by the digit itself, so they must stay in order from zero to nine and all ten must be
// present: ParentalGate::inWords() turns 3, 0, 7 with "de" into "drei  null  sieben".
const GateWords& gateWords(const std::string& code) {
  // This compares the text, not the pointers, and the whole code must match, case included: "pt"
  // finds its row, while "PT" or "pt-BR" does not. If two rows had the same code, the first would
  // win.
  for (const GateWords& w : kWords)
    if (code == w.code) return w;
  // English has to stay the first row, because an unknown or empty code ends here. New languages
  // can go anywhere after it.
  return kWords[0];
}
