# Generated sources of the game library.

# The text table: a host program turns src/Localization/Localization.tsv into the Localization constructor and
# the row-id enumerators, so every text is compiled in. A malformed table stops the build at its line.
set(PLINKORY_LOCALIZATION_TSV ${CMAKE_SOURCE_DIR}/src/Localization/Localization.tsv)
set(PLINKORY_LOCALIZATION_OUT ${CMAKE_BINARY_DIR}/generated/Localization)

add_executable(LocalizationGen ${CMAKE_SOURCE_DIR}/cmake/LocalizationGen.cpp)
add_custom_command(
  OUTPUT ${PLINKORY_LOCALIZATION_OUT}/LocalizationTable.cpp ${PLINKORY_LOCALIZATION_OUT}/LocalizationRowIds.inc
  COMMAND LocalizationGen ${PLINKORY_LOCALIZATION_TSV} ${PLINKORY_LOCALIZATION_OUT}
  DEPENDS LocalizationGen ${PLINKORY_LOCALIZATION_TSV}
  COMMENT "Generating the localization table from Localization.tsv"
  VERBATIM)
target_sources(game PRIVATE
  ${PLINKORY_LOCALIZATION_OUT}/LocalizationTable.cpp
  ${PLINKORY_LOCALIZATION_OUT}/LocalizationRowIds.inc)

# The version players see (the settings panel) comes from the project's version, one place to bump.
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildVersion.h.in ${CMAKE_BINARY_DIR}/generated/BuildVersion.h @ONLY)
