# Writes the SVG files under ${root} into the C++ source ${output}.
file(GLOB_RECURSE drawings RELATIVE ${root} ${root}/*.svg)
set(entries "")
foreach(drawing ${drawings})
  file(READ ${root}/${drawing} content)
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  string(APPEND entries "    {\"${name}\", R\"svg(${content})svg\"},\n")
endforeach()
file(WRITE ${output} "#include \"content/theme/art.h\"

std::span<const Vorne::Client::EmbeddedFile> Vorne::Client::EmbeddedArt() {
  static const EmbeddedFile files[] = {
${entries}  };
  return files;
}
")
