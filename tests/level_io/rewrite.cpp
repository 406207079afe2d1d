#include <iostream>
#include <iterator>

#include "level/editor/level.h"

/// Reads a level file and writes it again, by way of its JSON form.
int main() {
    using rune::PellmarEditor::Level;
    const std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
    const std::string json = Level::UnserializeFromBytes(bytes).SerializeToJson();
    std::cout << Level::UnserializeFromJson(json).SerializeToBytes();
}
