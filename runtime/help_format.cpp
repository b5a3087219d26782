// The help text: usage, description, the groups of options in the order they were added (the
// application's own group first), then the footer.
#include "runtime/help_format.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace runtime {
namespace {
constexpr size_t kWidth = 79;
constexpr size_t kDescriptionColumn = 32;

// "-h, --help" or "--frame WxH".
std::string optionLabel(const CLI::Option& opt) {
  std::string label;
  for (const std::string& s : opt.get_snames()) label += (label.empty() ? "-" : ", -") + s;
  for (const std::string& l : opt.get_lnames()) label += (label.empty() ? "--" : ", --") + l;
  if (!opt.get_option_text().empty()) label += " " + opt.get_option_text();
  return label;
}

std::string optionLine(const CLI::Option& opt) {
  std::string head = "  " + optionLabel(opt);
  // A long option text puts its description on the next line, in the column.
  if (head.size() + 2 > kDescriptionColumn)
    head += "\n" + std::string(kDescriptionColumn, ' ');
  else
    head += std::string(kDescriptionColumn - head.size(), ' ');
  return head + wrapText(opt.get_description(), kWidth - kDescriptionColumn, kDescriptionColumn) +
         "\n";
}

// Paragraphs wrapped to the width; lines that start with a space are kept as written.
std::string wrapParagraphs(const std::string& text) {
  std::istringstream in(text);
  std::string line, out, paragraph;
  auto flush = [&] {
    if (!paragraph.empty()) out += wrapText(paragraph, kWidth, 0) + "\n";
    paragraph.clear();
  };
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') {
      flush();
      out += line + "\n";
    } else {
      paragraph += (paragraph.empty() ? "" : " ") + line;
    }
  }
  flush();
  return out;
}
}  // namespace

std::string wrapText(const std::string& text, size_t width, size_t indent) {
  std::istringstream words(text);
  std::string word, out;
  size_t column = 0;
  while (words >> word) {
    if (column > 0 && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out;
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode) const {
  std::string out = "Usage: " + name + " [OPTION]...\n";
  if (!app->get_description().empty()) out += wrapParagraphs(app->get_description());
  auto options = app->get_options([](const CLI::Option* o) { return o->nonpositional(); });
  // The application's own options (CLI11's default group) come first.
  std::vector<std::string> groups = {"Options"};
  for (const CLI::Option* o : options)
    if (std::find(groups.begin(), groups.end(), o->get_group()) == groups.end())
      groups.push_back(o->get_group());
  for (const std::string& group : groups) {
    std::string lines;
    for (const CLI::Option* o : options)
      if (o->get_group() == group) lines += optionLine(*o);
    if (!lines.empty()) out += "\n" + group + ":\n" + lines;
  }
  if (!app->get_footer().empty()) out += "\n" + wrapParagraphs(app->get_footer());
  return out;
}

}  // namespace runtime
