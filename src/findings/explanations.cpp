/*
 * Holds the fixed explanation of each finding and hands one out by its id. The table entries are
 * filled by position: the id, a title, when the finding is drawn, what lies behind it, what to do,
 * and two example texts, the first with the trouble and the second mended. The lookup uses the
 * id's number as the index without searching, so the table must follow the order of FindingId; two
 * assertions hold count and order to that when the program is built. The texts that are long or
 * have to be computed are constants defined ahead of the table, which only views them.
 */
#include "findings/explanations.h"

#include <array>
#include <cstddef>

namespace {

using enum FindingId;

// A text as a file saved in UTF-16 holds it, in the form the examples show
// bytes that are not plain text: the byte order mark <FF FE>, then each
// character followed by a zero byte, <00>.
template <std::size_t N>
consteval std::array<char, 7 + 5 * (N - 1)> utf16Shown(const char (&text)[N]) {
  // N counts the zero that ends a string literal, so the text has N - 1 characters. Seven places
  // go to the mark and five to each character: "A\n" has N = 3 and gives 7 + 5 * 2 = 17. The
  // braces set the first seven elements and zero the rest, which the loop then overwrites to the
  // last one. Naming fewer or more mark characters here would need the 7 changed in the return
  // type, in this type and in the offset below, or a gap of zero bytes or an overwritten mark
  // would follow.
  std::array<char, 7 + 5 * (N - 1)> shown{'<', 'F', 'F', ' ', 'F', 'E', '>'};
  // The test i + 1 < N stops before the literal's closing zero, which is no part of the text and
  // has no room in the array. For "cFamily = 5204\n", N is 16 and i runs from 0 to 14. One more
  // round would write from index 82 in an array of 82 elements, and since the function runs only
  // while compiling, that would be a build error and not a stray write. An empty literal has N =
  // 1, so the loop does nothing and the mark stands alone.
  for (std::size_t i = 0; i + 1 < N; ++i) {
    // Start of this character's group of five, counted past the seven places of the mark.
    // Character 0 starts at 7, character 1 at 12, and character 14, the last of the fifteen in
    // "cFamily = 5204\n", at 77. Groups touch but never overlap, because the factor 5 equals the
    // number of writes that follow.
    const std::size_t at = 7 + 5 * i;
    // The character comes ahead of its zero byte because the mark FF FE announces the low byte
    // first; with the mark FE FF the two would change places. This holds for plain ASCII text,
    // where the high byte is zero and one char is one character. A letter that takes several bytes
    // in the source would be split into several groups and show something no UTF-16 file holds. A
    // line feed is copied as a real line feed, so the <00> that belongs to it is seen at the start
    // of the next line.
    shown[at] = text[i];
    // From here the zero byte is spelt out in four visible characters. The ByteOrderMark and
    // CarriageReturnLineEnds entries write their bytes in the same angle brackets by hand, as <EF
    // BB BF> and <0D>, so a change to the notation has to be made there too.
    shown[at + 1] = '<';
    // This is the digit '0', not the zero byte '\0'. A real zero byte in the example would be
    // invisible, and would end the text early for code that takes a zero as the end of a string.
    shown[at + 2] = '0';
    // The second digit keeps the form of two hexadecimal digits for one byte, as in the FF and FE
    // of the mark.
    shown[at + 3] = '0';
    // Fifth and last place of the group, at + 4. For the last character of "cFamily = 5204\n" that
    // is 77 + 4 = 81, the final index of the 82 elements, so none of the zeros set at the start is
    // left in the result. That text comes out beginning <FF FE>c<00>F<00>a<00>.
    shown[at + 4] = '>';
  }
  // The array is returned by value and carries its length in its type. Nothing ends it with a
  // zero, so it can't be passed on as a C string: whoever reads it has to take the length from
  // size().
  return shown;
}

// The result needs a name of its own because the Utf16File entry only views these characters: a
// temporary array would be gone once the table was built, while this one lasts as long as the
// program. The entry has to build its view from data() and size(), since the array has no closing
// zero for a view to find. The text is the same single line as that entry's mended example, so the
// pair shows one file saved in two ways; change both together. It must be passed as a literal or a
// char array, because a pointer has lost the length N is taken from.
constexpr auto kUtf16Before = utf16Shown("cFamily = 5204\n");

// Every habitat liked below 0: it takes all fifteen to draw the finding.
constexpr std::string_view kAllHabitatsNegativeBefore =
    "[cSuitableObjects]\n"
    "v = 9400\nv = -20\nv = 9401\nv = -20\nv = 9402\nv = -10\nv = 9403\nv = -10\nv = 9404\nv = -20\n"
    "v = 9405\nv = -20\nv = 9406\nv = -20\nv = 9407\nv = -40\nv = 9408\nv = -10\nv = 9409\nv = -20\n"
    "v = 9410\nv = -20\nv = 9411\nv = -10\nv = 9412\nv = -20\nv = 9413\nv = -20\nv = 9414\nv = -20\n";
// Differs from the text above in one value: 9407 goes from -40 to 40. One habitat at 0 or more is
// enough, as the finding needs all fifteen below 0, so the other fourteen keep their negative
// values and the single change stands out. All fifteen pairs are written out in both texts because
// a habitat left out counts as 0: dropping even one pair from the first text would make it an
// example that no longer draws the finding. An edit to any other pair belongs in both texts.
constexpr std::string_view kAllHabitatsNegativeAfter =
    "[cSuitableObjects]\n"
    "v = 9400\nv = -20\nv = 9401\nv = -20\nv = 9402\nv = -10\nv = 9403\nv = -10\nv = 9404\nv = -20\n"
    "v = 9405\nv = -20\nv = 9406\nv = -20\nv = 9407\nv = 40\nv = 9408\nv = -10\nv = 9409\nv = -20\n"
    "v = 9410\nv = -20\nv = 9411\nv = -10\nv = 9412\nv = -20\nv = 9413\nv = -20\nv = 9414\nv = -20\n";

// Entries in the order of FindingId.
constexpr Explanation kExplanations[] = {
    {DifferentAnimalDensity, "cAnimalDensity is set more than once, to different values",
     "The file has two or more cAnimalDensity lines, and a later one gives a value other than the first one with a "
     "value. "
     "The warning is printed at each line that differs.",
     "The checker keeps the first cAnimalDensity that has a value and passes over the others. The density is the "
     "number of squares each animal needs; times the number of animals, it fixes the exhibit's size, and with it "
     "every square, plant and rock count of the summary. The values are compared as text, so 05 and 5 differ, and "
     "so does a later line left empty.",
     "Keep one cAnimalDensity line, with the value you mean, and delete the others.",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncAnimalDensity = 40\n",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\n"},
    {DifferentMinAnimals, "cNumberAnimalsMin is set more than once, to different values",
     "The file has two or more cNumberAnimalsMin lines, and a later one gives a value other than the first one "
     "with a value. "
     "The warning is printed at each line that differs.",
     "The checker keeps the first cNumberAnimalsMin that has a value and passes over the others. A minimum above 1 "
     "is the number of animals the exhibit is planned for, so together with cAnimalDensity it fixes the exhibit's "
     "size. The values are compared as text, so 02 and 2 differ, and so does a later line left empty.",
     "Keep one cNumberAnimalsMin line, with the value you mean, and delete the others.",
     "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\ncNumberAnimalsMin = 3\n",
     "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"},
    {MissingBashStrength, "No cBashStrength setting",
     "The file has no cBashStrength line with a value: there is none, or the last one has nothing after its '='.",
     "cBashStrength is one of the settings every animal must have, so its absence is an error. The checker reads the "
     "last cBashStrength line, in whatever section it stands. Keys are matched exactly and case-sensitively, so a "
     "line written cBashstrength is not read at all.",
     "Add a line such as cBashStrength = 30 to the [Characteristics/Integers] section, or give the empty line its "
     "value.",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\ncGenus = 6120\n"},
    {MissingFamily, "No cFamily setting",
     "The file has no cFamily line with a value: there is none, or the last one has nothing after its '='.",
     "cFamily is the id of the animal's family, which every animal must have. The checker reads the last cFamily "
     "line, so an empty line further down undoes an earlier value. It also looks for the family among the ids of "
     "the pair lines, to add up how much the animal likes its own kind.",
     "Add a line such as cFamily = 5204 to the [Characteristics/Integers] section, with your animal's family id, "
     "5200 or more.",
     "[Characteristics/Integers]\ncBashStrength = 30\ncGenus = 6120\n",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\ncGenus = 6120\n"},
    {FamilyBelow5200, "cFamily is less than 5200",
     "The last cFamily line gives a number below 5200, or a value that is not a number.",
     "Family ids start at 5200. The checker reads the value as a number from its first characters, so a value that "
     "does not begin with a digit or a sign counts as 0, and a lost digit, 520 for 5204, makes the id far too "
     "small.",
     "Set cFamily to your animal's family id, 5200 or more.",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 520\n",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"},
    {SwimsWithoutWaterIdle, "A swimming animal without water_idle",
     "cSwims is set to something other than 0, so the animal swims, but the file has no water_idle line with a "
     "value.",
     "Only the exact text 0 means that the animal does not swim: 1, 00, -0 and any other value mean that it does. A "
     "swimmer needs the animation it plays while it rests in water, which a water_idle line names; the checker looks "
     "for one with a value anywhere in the file.",
     "Add a water_idle line naming the animation, beside the animal's other animations, or set cSwims = 0 if the "
     "animal does not swim.",
     "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nidle = otter_idle\n\n[AmbientAnimsWater]\nv = 1\n"
     "v = 2\n",
     "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nidle = otter_idle\nwater_idle = otter_float\n\n"
     "[AmbientAnimsWater]\nv = 1\nv = 2\n"},
    {SwimsWithoutWaterSection, "A swimming animal without an [AmbientAnimsWater] section",
     "cSwims is set to something other than 0, so the animal swims, but the file has no [AmbientAnimsWater] section.",
     "Only the exact text 0 means that the animal does not swim: 1, 00, -0 and any other value mean that it does. A "
     "swimmer needs the [AmbientAnimsWater] section. The checker looks for its header exactly as written, brackets "
     "and capitals included; a header with a blank inside the brackets does not count.",
     "Add the [AmbientAnimsWater] section with what the animal does in water, or set cSwims = 0 if the animal does "
     "not swim.",
     "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nwater_idle = otter_float\n",
     "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nwater_idle = otter_float\n\n[AmbientAnimsWater]\n"
     "v = 1\nv = 2\n"},
    {NameIdWithoutLcid, "cNameID is 19000 but there is no LCID",
     "cNameID is set to 19000, which takes the animal's name from the file itself, but no LCID line with a value "
     "says which language section holds it.",
     "With cNameID 19000 the animal's name is read from a language section of the file, such as [1033] for English, "
     "and the LCID setting names that section. The checker compares cNameID with the text 19000 exactly, so 019000 "
     "does not count. It reads the last LCID line, so an LCID with nothing after its '=' counts as none.",
     "Add an LCID line naming the language section that holds cName, such as LCID = 1033 for [1033].",
     "[Characteristics/Integers]\ncNameID = 19000\n\n[1033]\ncName = Red Panda\n",
     "[Characteristics/Integers]\ncNameID = 19000\nLCID = 1033\n\n[1033]\ncName = Red Panda\n"},
    {MissingAnimalDensity, "No cAnimalDensity setting", "The file has no cAnimalDensity line with a value.",
     "The density is the number of squares each animal needs. Times the number of animals the exhibit is planned "
     "for, it fixes the exhibit's size, from which every square, plant and rock count of the summary is worked out. "
     "Without it the checker takes a density of 1, and plans one square for each animal.",
     "Add a line such as cAnimalDensity = 25 to the [Characteristics/Integers] section.",
     "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"},
    {AnimalDensityBelow1, "cAnimalDensity is less than 1",
     "The first cAnimalDensity with a value gives a number below 1: 0, a negative number, or text that is not a "
     "number.",
     "Each animal needs at least one square. The checker reads the value as a number from its first characters, so "
     "0.5 counts as 0 and a word counts as 0. It then takes a density of 1 instead, and plans one square for each "
     "animal.",
     "Set cAnimalDensity to the whole number of squares each animal needs, 1 or more.",
     "[Characteristics/Integers]\ncAnimalDensity = 0\ncNumberAnimalsMin = 2\n",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\n"},
    {MissingMinAnimals, "No cNumberAnimalsMin setting", "The file has no cNumberAnimalsMin line with a value.",
     "The exhibit is planned for cNumberAnimalsMin animals when the minimum is above 1; otherwise for 2 animals when "
     "cNumberAnimalsMax is 2 or more, and for 1 when it is not. Without the setting the checker takes a minimum of "
     "1, so the exhibit's size rests on cNumberAnimalsMax alone.",
     "Add a line such as cNumberAnimalsMin = 2 to the [Characteristics/Integers] section.",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMax = 4\n",
     "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"},
    {EmptySection, "An empty [] section header", "The file has a section header with nothing between its brackets.",
     "A [] header names no section. It ends the section above it, so the lines below it belong to no section the "
     "checker reads, and a pair of v lines it falls between is broken.",
     "Delete the [] line. If lines follow it, move them under the header of the section they belong to.",
     "[cCompatibleAnimals]\nv = 5204\nv = 10\n[]\n", "[cCompatibleAnimals]\nv = 5204\nv = 10\n"},
    {StringsWithoutPrefIcon, "[f/Characteristics/Strings] has no cPrefIcon",
     "The file has an [f/Characteristics/Strings] section, but no cPrefIcon line with a value inside it.",
     "The checker looks for cPrefIcon only between the [f/Characteristics/Strings] header and the next header. A "
     "cPrefIcon in another section, or one with nothing after its '=', does not count.",
     "Give the section a line such as cPrefIcon = redpanda_icon, naming the animal's icon.",
     "[f/Characteristics/Strings]\ncPrefIcon =\n", "[f/Characteristics/Strings]\ncPrefIcon = redpanda_icon\n"},
    {MissingCompatibleAnimals, "No [cCompatibleAnimals] section",
     "The file has no [cCompatibleAnimals] section header.",
     "The [cCompatibleAnimals] section lists, as pairs of v lines, the families and genera the animal gets along "
     "with, and how well. The checker looks for its header exactly as written, brackets and capitals included.",
     "Add the section, listing at least the animal's own family: a v line with the id, then a v line with the "
     "value.",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = 10\n"
     "v = 6120\nv = 20\n"},
    {AllHabitatsNegative, "Every habitat has a value below 0",
     "In [cSuitableObjects], all 15 habitat ids, 9400 to 9414, are given values below 0.",
     "The habitat values say how much the animal likes each habitat. The checker adds a habitat's value to the "
     "liking of each plant and rock of that habitat before it scores them, so with every habitat below 0 every "
     "plant and rock that belongs to a habitat scores less; those that belong to none keep their own liking. And "
     "cHabitat cannot name a habitat the animal likes. The last value given to each habitat id counts, and a "
     "habitat the section does not list counts as 0, so it takes all 15 listed below 0 to draw this warning; often "
     "one minus sign is a slip.",
     "Give the animal's own habitat, and any other it can live in, a value above 0.", kAllHabitatsNegativeBefore,
     kAllHabitatsNegativeAfter},
    {MissingHabitat, "No cHabitat setting",
     "The file has no cHabitat line with a value: there is none, or the last one has nothing after its '='.",
     "cHabitat is the animal's home habitat, a habitat id from 9400 to 9414. The checker reads the last cHabitat "
     "line, an empty one included, and tests that it names the habitat the animal likes most in [cSuitableObjects].",
     "Add a line such as cHabitat = 9407 to the [Characteristics/Integers] section, naming the habitat with the "
     "highest value in [cSuitableObjects], or give the empty line its value.",
     "[Characteristics/Integers]\ncFamily = 5204\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
     "[Characteristics/Integers]\ncFamily = 5204\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"},
    {HabitatBelow9400, "cHabitat is less than 9400",
     "The last cHabitat line gives a number below 9400, or a value that is not a number.",
     "Habitat ids run from 9400 to 9414. The checker reads the value as a number from its first characters, so a "
     "value that does not begin with a digit or a sign counts as 0.",
     "Set cHabitat to the id of the animal's home habitat, from 9400 to 9414: the one with the highest value in "
     "[cSuitableObjects].",
     "[Characteristics/Integers]\ncHabitat = 9047\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"},
    {HabitatAbove9414, "cHabitat is greater than 9414", "The last cHabitat line gives a number above 9414.",
     "Habitat ids run from 9400 to 9414, so a larger number names no habitat.",
     "Set cHabitat to the id of the animal's home habitat, from 9400 to 9414: the one with the highest value in "
     "[cSuitableObjects].",
     "[Characteristics/Integers]\ncHabitat = 9470\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"},
    {HabitatNotMax, "cHabitat is not the most liked habitat",
     "The habitat cHabitat names has a lower value in [cSuitableObjects] than the highest habitat value the section "
     "gives, counting values that a later pair of the same habitat replaced.",
     "The checker reads the v pairs of [cSuitableObjects] whose ids are 9400 to 9414 as the animal's habitat values. "
     "It compares two numbers: the value of cHabitat's habitat, which is the last one given to it, and the highest "
     "value given to any habitat on any pair of the section, never less than 0. So a habitat given 50 and later 30 "
     "still sets the highest at 50, and a cHabitat whose habitat is below 0 always draws the warning. A habitat the "
     "section does not list counts as 0, and a tie for the highest value is fine.",
     "List each habitat once in [cSuitableObjects], deleting the earlier pairs of a habitat listed twice. Then give "
     "cHabitat's habitat a value no lower than any other habitat's, or set cHabitat to the habitat with the highest "
     "value.",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 50\nv = 9403\nv = 20\n"
     "v = 9407\nv = 30\n",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9403\nv = 20\nv = 9407\nv = 30\n"},
    {SettingEmpty, "A behaviour setting has no value",
     "A line of one of the range-checked behaviour settings has nothing after its '=', or no '=' at all. The "
     "warning names the setting.",
     "The checker checks ten behaviour settings line by line: cBuildingUseChance, cChaseAnimalChance, "
     "cDeathChance, cDrinkWaterChance, cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, "
     "cRockPref and cTreePref. A line with an empty value, or without an '=', gives the setting none. For cTreePref, "
     "cRockPref and "
     "cElevationPref the checker keeps the value of an earlier line, or 0 when there is none.",
     "Give the setting a number from 0 to 100, or delete the line.",
     "[Characteristics/Integers]\ncSickChance =\ncDeathChance = 2\n",
     "[Characteristics/Integers]\ncSickChance = 4\ncDeathChance = 2\n"},
    {SettingAbove100, "A behaviour setting is greater than 100",
     "One of the range-checked behaviour settings has a value above 100. The warning names the setting.",
     "The ten range-checked settings, cBuildingUseChance, cChaseAnimalChance, cDeathChance, cDrinkWaterChance, "
     "cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, cRockPref and cTreePref, are "
     "percentages from 0 to 100. The checker reads the value as a number from its first characters, and keeps a "
     "cTreePref, cRockPref or cElevationPref above 100 as it is: a cTreePref of 350 plans plants for three and a "
     "half times the exhibit's squares.",
     "Set the setting to a number from 0 to 100.", "[Characteristics/Integers]\ncTreePref = 350\n",
     "[Characteristics/Integers]\ncTreePref = 35\n"},
    {SettingBelow0, "A behaviour setting is less than 0",
     "One of the range-checked behaviour settings has a value below 0. The warning names the setting.",
     "The ten range-checked settings, cBuildingUseChance, cChaseAnimalChance, cDeathChance, cDrinkWaterChance, "
     "cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, cRockPref and cTreePref, are "
     "percentages from 0 to 100. The checker takes a negative cTreePref, cRockPref or cElevationPref as 0, so the "
     "exhibit plan has no plants, rocks or raised squares from it.",
     "Set the setting to a number from 0 to 100; 0 means none.",
     "[Characteristics/Integers]\ncRockPref = -10\n\n[cSuitableObjects]\nv = 9231\nv = 20\n",
     "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 9231\nv = 20\n"},
    {CaptivityAbove20, "cCaptivity is greater than 20", "A cCaptivity line has a value above 20.",
     "The checker accepts cCaptivity values up to 20 and warns at each line above that. It reads the value as a "
     "number from its first characters; an empty value and negative numbers draw no warning.",
     "Set cCaptivity to 20 or less.", "[Characteristics/Integers]\ncCaptivity = 25\n",
     "[Characteristics/Integers]\ncCaptivity = 15\n"},
    {HabitatSizeNot100, "cHabitatSize is not 100", "A cHabitatSize line has a value other than exactly 100.",
     "cHabitatSize should be 100. The checker compares the value as text, so 0100, 100.0 and an empty value draw "
     "the warning as well as other numbers.",
     "Write cHabitatSize = 100.", "[Characteristics/Integers]\ncHabitatSize = 80\n",
     "[Characteristics/Integers]\ncHabitatSize = 100\n"},
    {PairMissingEquals, "A v line without '='",
     "A v line has no '=' after the v, as in v 40. The warning is given for the v lines of every section.",
     "The entries of a list section are pairs of v lines: an id, then its value. Where the checker reads the pairs "
     "for the liked terrains and objects and for the values of the animal's own family, genus, id and type, it "
     "passes over a v line without '=': the line counts as neither line of a pair, so the next v line takes its "
     "place, and the pairs below it may be read with ids and values swapped. The habitat values of "
     "[cSuitableObjects] are read apart, and there the line still counts as a line of a pair, with the value 0: "
     "the two readings then pair the lines below it differently.",
     "Write the line as v = followed by the id or the value.",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv 9407\nv = 40\nv = 7016\nv = 30\n",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\nv = 7016\nv = 30\n"},
    {PairNoSpaceAfterEquals, "No blank after '=' in a v line",
     "A v line has no blank or tab right after its '=', as in v =45 or v=45, or nothing at all after it. The warning "
     "is given for the v lines of every section.",
     "Where the checker reads the pairs for the liked terrains and objects and for the values of the animal's own "
     "family, genus, id and type, it passes over such a line: it counts as neither line of a pair, its number is "
     "lost, the next v line takes its place, and the pairs below it may be read with ids and values swapped. The "
     "habitat values of [cSuitableObjects] are read apart, and there the line still counts, with its number: the "
     "two readings then pair the lines below it differently.",
     "Put a blank after the '=', as in v = 45.", "[cCompatibleTerrain]\nv = 13\nv =45\nv = 11\nv = 55\n",
     "[cCompatibleTerrain]\nv = 13\nv = 45\nv = 11\nv = 55\n"},
    {PairValueNotNumber, "A v value is not a number",
     "The second line of a v pair, its value, does not begin with a digit or '-', or goes on with other characters "
     "after its digits. The warning quotes the value, up to its eighth character, and is given for the v lines of "
     "every section.",
     "A value that does not begin with a digit or '-', such as a word, +5 or nothing at all, drops the pair: the "
     "terrain or object it gives is not counted, nor is it a value of the animal's own family, genus, id or type. "
     "A value that begins with digits and goes on with other characters, such as 12x, counts as its leading "
     "digits. The habitat values of [cSuitableObjects] are read apart, and there every value counts as the number "
     "its first characters make: 0 for a word, 5 for +5.",
     "Write the value as a whole number, such as v = 50.", "[cSuitableObjects]\nv = 7016\nv = fifty\n",
     "[cSuitableObjects]\nv = 7016\nv = 50\n"},
    {LcidSectionMissing, "The language section LCID names is missing",
     "LCID names a language, such as 1033, but the file has no section of that number, such as [1033]. The error "
     "names the number.",
     "The language section holds the animal's texts in that language, such as its cName. The checker looks for a "
     "header made of exactly '[', the LCID value and ']': [ 1033] or [1033]x does not count, and the value is "
     "compared as text, so LCID = 01033 would need a section [01033].",
     "Add the section, or set LCID to the number of the language section the file has.",
     "[Characteristics/Integers]\nLCID = 1031\n\n[1033]\ncName = Red Panda\n",
     "[Characteristics/Integers]\nLCID = 1033\n\n[1033]\ncName = Red Panda\n"},
    {MissingKeeperFood, "No numeric cKeeperFoodType",
     "No cKeeperFoodType line in the file has a value that begins with a digit.",
     "The keeper food type says what the keepers feed the animal. The checker reads cKeeperFoodType wherever it "
     "stands, but keeps only a value that begins with a digit from 0 to 9: a word, a negative number or an empty "
     "value is passed over silently. The summary then says whether the type can be used in the original game, "
     "which knows the types 0 to 5.",
     "Add a line such as cKeeperFoodType = 1 to the [Characteristics/Integers] section.",
     "[Characteristics/Integers]\ncKeeperFoodType = meat\n", "[Characteristics/Integers]\ncKeeperFoodType = 1\n"},
    {MissingFastRate, "No cFastRate setting",
     "The file has no cFastRate line, or the last one has nothing after its '='.",
     "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker expects them not to rise "
     "from fast to slow. It reads the last line of each; without a fast rate it cannot compare the medium rate "
     "with it.",
     "Add a line such as cFastRate = 30, at least as high as cMediumRate.",
     "[Characteristics/Integers]\ncMediumRate = 18\ncSlowRate = 10\n",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"},
    {MissingMediumRate, "No cMediumRate setting",
     "The file has no cMediumRate line, or the last one has nothing after its '='.",
     "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker expects them not to rise "
     "from fast to slow. It reads the last line of each; without a medium rate it can compare it with neither of "
     "the other two.",
     "Add a line such as cMediumRate = 18, between cSlowRate and cFastRate.",
     "[Characteristics/Integers]\ncFastRate = 30\ncSlowRate = 10\n",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"},
    {MediumRateAboveFastRate, "cMediumRate is greater than cFastRate",
     "The medium rate is a higher number than the fast rate.",
     "The three speeds should not rise from fast to medium to slow. The checker compares the last value of each as "
     "numbers, read from their first characters, so a rate that is not a number counts as 0. Equal rates are fine.",
     "Order the three rates so that cFastRate is no lower than cMediumRate and cMediumRate no lower than "
     "cSlowRate. Swapping the two values alone can put cMediumRate below cSlowRate, and the warning moves there.",
     "[Characteristics/Integers]\ncFastRate = 18\ncMediumRate = 30\ncSlowRate = 10\n",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"},
    {MissingSlowRate, "No cSlowRate setting",
     "The file has no cSlowRate line, or the last one has nothing after its '='.",
     "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker expects them not to rise "
     "from fast to slow. It reads the last line of each; without a slow rate it cannot compare it with the medium "
     "rate.",
     "Add a line such as cSlowRate = 10, no higher than cMediumRate.",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\n",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"},
    {SlowRateAboveMediumRate, "cSlowRate is greater than cMediumRate",
     "The slow rate is a higher number than the medium rate.",
     "The three speeds should not rise from fast to medium to slow. The checker compares the last value of each as "
     "numbers, read from their first characters, so a rate that is not a number counts as 0. Equal rates are fine.",
     "Order the three rates so that cFastRate is no lower than cMediumRate and cMediumRate no lower than "
     "cSlowRate. Swapping the two values alone can put cMediumRate above cFastRate, and the warning moves there.",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 20\n",
     "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"},
    {TerrainSumNot100, "The terrain shares do not add up to 100",
     "The values of the liked terrains in [cCompatibleTerrain] do not add up to exactly 100.",
     "Each value is the share of the exhibit's squares, in percent, that a terrain should cover. The checker gives "
     "every liked terrain but the most liked its share of the squares, and the most liked what is left over, so "
     "with a sum other than 100 the most liked terrain gets more or fewer squares than its own value says. Only "
     "pairs with a value above 0 count; with none at all the sum is 0.",
     "Change the values so that they add up to 100.",
     "[cCompatibleTerrain]\nv = 13\nv = 45\nv = 11\nv = 25\nv = 9\nv = 10\n",
     "[cCompatibleTerrain]\nv = 13\nv = 65\nv = 11\nv = 25\nv = 9\nv = 10\n"},
    {NoLikedTerrain, "No liked terrain",
     "No terrain in [cCompatibleTerrain] has a value above 0, or the file has no such section.",
     "The checker plans the exhibit's ground from the terrain pairs of [cCompatibleTerrain] with a value above 0; a "
     "pair with 0 or less is not counted. With none, the exhibit plan has no terrain to cover its squares.",
     "List the animal's terrains in [cCompatibleTerrain], each as a v line with the terrain number and a v line with "
     "its share, the shares adding up to 100.",
     "[cCompatibleTerrain]\nv = 13\nv = 0\nv = 11\nv = 0\n", "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n"},
    {NoLikedFoliage, "The animal wants plants but likes none",
     "cTreePref is above 0, but no plant listed in [cSuitableObjects] scores above 0.",
     "cTreePref is the share of the exhibit's squares to plant. The checker scores each plant in [cSuitableObjects] "
     "with a value above 0: its value plus the value of the plant's habitat, times 100, divided by the ground the "
     "plant takes. The summary names the best plant to use; with none, it plans no foliage. An id that is not a "
     "plant the checker knows is not counted, and a habitat value below 0 can pull a plant's score down to 0.",
     "List at least one plant the animal likes in [cSuitableObjects], or set cTreePref = 0 if it needs none.",
     "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 8111\nv = 30\n",
     "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 8111\nv = 30\nv = 7016\nv = 30\n"},
    {NoLikedRock, "The animal wants rocks but likes none",
     "cRockPref is above 0, but no rock listed in [cSuitableObjects] scores above 0.",
     "cRockPref is the share of the exhibit's ground to cover with rocks. The checker scores each rock in "
     "[cSuitableObjects] with a value above 0: its value plus the value of the rock's habitat, times 100, divided "
     "by the ground the rock takes. The summary names the best rock to use; with none, it plans no rocks. An id "
     "that is not a rock the checker knows is not counted, and a habitat value below 0 can pull a rock's score "
     "down to 0.",
     "List at least one rock the animal likes in [cSuitableObjects], or set cRockPref = 0 if it needs none.",
     "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 8111\nv = 30\n",
     "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 8111\nv = 30\nv = 9231\nv = 20\n"},
    {IdentityValuesNegative, "The animal dislikes its own kind",
     "The values that the pair lines give the animal's own family, genus, name id and type add up to less than 0.",
     "The checker takes, from the v pairs of every section, the last value given to each of the ids that cFamily, "
     "cGenus, cNameID and Type name, and adds the four up; an id no pair gives counts as 0. Such pairs usually stand "
     "in [cCompatibleAnimals], where a value below 0 means that the animal does not get along with those animals; a "
     "sum below 0 means it does not get along with its own kind. Ids are compared as text, so 05204 is not 5204.",
     "Give the pairs whose ids are the animal's cFamily, cGenus, cNameID and Type values that add up to 0 or more. "
     "Look for them in every section, not only [cCompatibleAnimals], and mend the last pair of each id, the one "
     "that counts.",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = -10\n"
     "v = 6120\nv = 5\n",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = 10\n"
     "v = 6120\nv = 5\n"},
    {MissingPrefIconId, "No cPrefIconID setting", "The file has no cPrefIconID line with a value.",
     "cPrefIconID names, by its id, the object shown as the one the animal prefers. The checker keeps the first "
     "cPrefIconID that has a value and expects it to be an object the animal likes in [cSuitableObjects].",
     "Add a line such as cPrefIconID = 7016, with the id of an object the animal likes in [cSuitableObjects].",
     "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
     "[Characteristics/Integers]\ncTreePref = 35\ncPrefIconID = 7016\n\n[cSuitableObjects]\nv = 7016\nv = 30\n"},
    {PrefIconNotLiked, "cPrefIconID is not an object the animal likes",
     "The object that cPrefIconID names is not listed in [cSuitableObjects] with a value above 0. The warning "
     "names the id.",
     "The checker compares cPrefIconID with the ids of the [cSuitableObjects] pairs as text, so 07016 does not "
     "match 7016, and only a pair with a value above 0 counts. It keeps the first cPrefIconID that has a value and "
     "passes over later ones.",
     "Set cPrefIconID to an object the animal likes, or list that object in [cSuitableObjects] with a value above "
     "0.",
     "[Characteristics/Integers]\ncPrefIconID = 7061\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
     "[Characteristics/Integers]\ncPrefIconID = 7016\n\n[cSuitableObjects]\nv = 7016\nv = 30\n"},
    {ContainsUndefined, "The word Undefined in the file",
     "A line holds the word Undefined after its key: in its value, or in a comment at its end.",
     "Undefined usually stands where a value was never filled in. The checker looks for it on every line after the "
     "key, with its capital U and also inside longer words. Comment lines that begin with ';', the keys "
     "themselves and a line whose value is exactly fPlay() are not searched.",
     "Replace Undefined with the value you mean, or delete the line.", "[1033]\ncName = Undefined\n",
     "[1033]\ncName = Red Panda\n"},
    {ContainsFPlay, "A value fPlay() in the file",
     "A line has the value fPlay(), with nothing between the parentheses.",
     "fPlay() is a behaviour call with nothing to act on, usually a line left unfinished. The checker looks at the "
     "value of every line for exactly fPlay().",
     "Finish the call, or delete the line.", "[BehaviorSet/Idle]\na = fPlaySetProbIdle\nb = fPlay()\n",
     "[BehaviorSet/Idle]\na = fPlaySetProbIdle\n"},
    {DuplicateBehaviorLines, "Repeated lines in a behaviour set",
     "A line whose value begins with fPlaySetProb comes right after a line whose value also begins with fPlaySet, "
     "as two fPlaySetProb lines in a row do.",
     "The checker compares a value only up to its eighth character, fPlaySet, so it takes such lines for one line "
     "repeated, even when they go on differently. A line with another value between them ends the run; blank and "
     "comment lines do not.",
     "Delete the repeated line. If the two lines differ after fPlaySetProb, check that both belong in the set: the "
     "warning cannot tell them apart.",
     "[BehaviorSet/Idle]\na = fPlaySetProbIdle\nb = fPlaySetProbIdle\n", "[BehaviorSet/Idle]\na = fPlaySetProbIdle\n"},
    {MisspeltKey, "A key that is almost a setting the checker reads",
     "A line's key is close to a setting the checker reads, and the file gives that setting no value elsewhere. "
     "Close means the same name in other capitals, or one slip away from it: a letter added, dropped or changed, or "
     "two neighbours swapped; in a name of eight letters or more, a slip in each of two of its words. The note "
     "names the setting it probably means.",
     "Keys are matched exactly and case-sensitively, as whole words, so a misspelt key is not read at all, and "
     "neither is one that differs only in its capitals, such as cfamily: the setting counts as missing, and the "
     "findings about it point at this line. A key that is a setting's name with a word or a number after it, such "
     "as cHabitatId or water_idle2, or with a prefix such as In- or Un- added or dropped, is taken for a name of its "
     "own and draws no note.",
     "Spell the key as the note suggests.", "[Characteristics/Integers]\ncBashStrength = 30\ncFamilly = 5204\n",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"},
    {MisspeltSection, "A section header that is almost one the checker reads",
     "A section header is close to a section the checker reads, and the file has no header of that section "
     "elsewhere. Close means the same name in other capitals, or one slip away from it: a letter added, dropped or "
     "changed, or two neighbours swapped; in a name of eight letters or more, a slip in each of two of its words. "
     "The note names the section it probably means.",
     "Section headers are matched exactly and case-sensitively, brackets included, so the lines under a misspelt "
     "header belong to no section the checker reads: a terrain or object list under it is not counted. A header "
     "that adds or drops a prefix such as In- or Un-, as [cIncompatibleAnimals] does, names another section, and "
     "draws no note.",
     "Spell the header as the note suggests.", "[cCompatibleTerain]\nv = 13\nv = 60\nv = 11\nv = 40\n",
     "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n"},
    {UpperCaseV, "A pair line with a capital V", "A line's key is a capital V where a pair line's v is meant.",
     "Only lines whose key is a lower-case v are read as pair lines. A V line is passed over, so its id or value is "
     "lost and the next v line takes its place: the pairs below it may be read with ids and values swapped.",
     "Write the key as a lower-case v.",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nV = 9407\nv = 40\nv = 7016\nv = 30\n",
     "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\nv = 7016\nv = 30\n"},
    {HalfPair, "A pair that is never finished",
     "A section ends, at the next header or at the end of the file, right after the first line of a v pair, so "
     "the id on that line has no value. The note names the id.",
     "The v lines of a section are read two by two: an id, then its value. A header ends any pair, so an id left on "
     "its own is not counted. It often means that a line was lost or doubled further up, and that the ids and values "
     "below it were read in each other's places.",
     "Add the missing value line, or delete the line that has no partner; check that the lines above go id, value, "
     "id, value.",
     "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
     "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n\n[cSuitableObjects]\nv = 7016\nv = 30\n"},
    {JunkAfterNumber, "Characters after a number",
     "The value of a setting that the checker reads as a number, or as an id made of digits, begins with a number "
     "and goes on with other characters, as in 35% or 5204x. The note gives the number and says what the checker "
     "does with the value, which depends on the setting.",
     "Where the checker counts with a value, it reads the number from its first characters and passes over the "
     "rest without a warning: 35% counts as 35, 2.5 as 2 and 1,000 as 1. That is all it does with the chances and "
     "preferences, cHabitat, cCaptivity, the rates, cOffspring and cReproductionChance. cAnimalDensity, "
     "cNumberAnimalsMin and cNumberAnimalsMax size the exhibit by their numbers, but the summary prints them as "
     "written, as in with 30% squares each. cFamily is tested as a number, 5200 or more, but cFamily, cGenus, "
     "cNameID and cPrefIconID are compared as text with the ids of the pair lines: 5204x is not the id 5204, so the "
     "pairs that give the animal's own kind its value, or list its preferred icon, no longer count as such. A "
     "cKeeperFoodType such as 3x is tested as the number 3, and printed as written when that number is not 0 to 5.",
     "Write the value as a whole number with nothing after it; a comment goes after a ';'.",
     "[Characteristics/Integers]\ncFamily = 5204x\ncAnimalDensity = 30%\n",
     "[Characteristics/Integers]\ncFamily = 5204\ncAnimalDensity = 30\n"},
    {ByteOrderMark, "A byte order mark at the start of the file",
     "The file begins with the three bytes of a UTF-8 byte order mark, which most editors do not show.",
     "The checker reads the file as single-byte text and takes the mark as the first characters of the first line. "
     "When that line is a setting or a section header, it is not read: its key no longer matches.",
     "Save the file as plain text: ANSI, or UTF-8 without a byte order mark.",
     "<EF BB BF>cBashStrength = 30\ncFamily = 5204\n", "cBashStrength = 30\ncFamily = 5204\n"},
    {Utf16File, "The file is UTF-16 text",
     "The file begins with a UTF-16 byte order mark: it was saved as Unicode text, with two bytes for each "
     "character.",
     "The checker reads only single-byte text. In UTF-16 every other byte of plain text is a zero byte, which ends "
     "a line for the checker, so it reads nothing of the file as written: every setting and section counts as "
     "missing.",
     "Save the file as plain text: ANSI, or UTF-8 without a byte order mark.",
     std::string_view(kUtf16Before.data(), kUtf16Before.size()), "cFamily = 5204\n"},
    {RepeatedSetting, "A setting written again with another value",
     "A setting the checker keeps one value of is written on two or more lines with different values, and the "
     "checker uses another line's value than this one's. The note names the line it uses. cAnimalDensity and "
     "cNumberAnimalsMin draw warnings of their own instead.",
     "The checker keeps one value of each such setting and passes over the others without a word, so the findings "
     "and the summary rest on one line while the file seems to say another thing. Which line counts depends on the "
     "setting: for most, such as cFamily, cGenus, cHabitat, cBashStrength, Type, the rates and the breeding "
     "settings, the last line, even one left empty; for cPrefIconID the first line with a value; for cTreePref, "
     "cRockPref and cElevationPref the last line with a value; for cKeeperFoodType the last line whose value begins "
     "with a digit. cIsClimber, cIsJumper and cClimbsCliffs are set by any line whose value is not 0, and a later 0 "
     "does not clear them. Values are compared as text, up to their eighth character.",
     "Keep one line of the setting, with the value you mean, and delete the others.",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\ncFamily = 5210\n",
     "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n"},
    {LongLine, "A line longer than 199 characters",
     "A line has more than 199 characters, and the checker reads something from its 200th character on. The note "
     "quotes the beginning of what it reads there.",
     "The checker reads a line 199 characters at a time, and takes each further piece for a line of its own, which "
     "may begin in the middle of a word. What a piece begins with decides what it does: a setting's name is read as "
     "that setting, so a piece that begins cFamily = 5 sets cFamily; a v is a pair line, and shifts the pairs; a "
     "'[' begins a section; other words are read as a key the checker does not know. A piece that begins with ';' "
     "after its blanks is passed over. The first piece ends at the 199th character: a cName is cut there, and the "
     "rest of a comment is no longer a comment.",
     "Keep every line to 199 characters or fewer: split a long comment into several lines that each begin with ';', "
     "and shorten a long name.",
     "[1033]\ncName = Red Panda\n"
     "; Red pandas live in the mountain forests of the Himalayas, where they spend most of their time in the "
     "trees, eat bamboo leaves, fruit and eggs, and sleep curled up on a branch with their long ringed tails "
     "wrapped over their faces when it is cold.\n",
     "[1033]\ncName = Red Panda\n"
     "; Red pandas live in the mountain forests of the Himalayas, where they spend most of their time in the "
     "trees,\n"
     "; eat bamboo leaves, fruit and eggs, and sleep curled up on a branch with their long ringed tails wrapped "
     "over\n"
     "; their faces when it is cold.\n"},
    {CarriageReturnLineEnds, "Line ends of a carriage return alone",
     "A line holds carriage returns with more text after them: the line ends of a file saved with old Mac line "
     "ends, or of lines pasted from one. Editors show them as lines of their own; the checker does not.",
     "The checker ends a line only at a line feed. A carriage return is an ordinary character to it, but for one "
     "right at the end of a line, so it reads everything up to the next line feed as one line, in a file of old "
     "Mac line ends the whole file, cut into pieces of 199 characters. Of each piece only the first key is read, "
     "with the text after it as its value, and nearly every setting and section counts as missing.",
     "Save the file with Windows (CR LF) or Unix (LF) line ends; most editors let you choose them when you save, or "
     "in their status bar.",
     "[Characteristics/Integers]<0D>cBashStrength = 30<0D>cFamily = 5204<0D>",
     "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"},
};

// The table is declared without a size, so its length is simply the number of entries written, and
// this ties it to the number of finding kinds. It catches what the order check below can't: with
// the last entry, CarriageReturnLineEnds, left out, every remaining entry would still stand at its
// own index, yet looking up that id would read past the end of the table. It also stops the build
// when the count of kinds grows and no entry is written for the new one.
static_assert(std::size(kExplanations) == kFindingKindCount);

// Tells whether each entry's id, taken as a number, equals the entry's position, which is what
// lets explanationOf index without a search. That asks of FindingId that its values run from 0
// upward without gaps, in the order of the table. It is constexpr so that the assertion below can
// run it during the build, and it costs the running program nothing. Only the ids are compared: an
// entry with the right id and the texts of another finding passes, so copied entries need reading
// by eye.
constexpr bool explanationsAreInIdOrder() {
  // The bound is the table's own length and not the number of finding kinds, so the loop stays
  // inside the table even when the two disagree and the count assertion has failed.
  for (std::size_t i = 0; i < std::size(kExplanations); ++i) {
    // The cast is the same one explanationOf makes, so the check tests the very index the lookup
    // will use. If the entries of MissingBashStrength and MissingFamily changed places, i = 2
    // would find MissingFamily, whose number is 3, and the answer would be false at once. An entry
    // given twice fails as well, since one id can't equal two positions. The answer doesn't say
    // which entry is wrong; look for the first one that departs from the order of FindingId.
    if (static_cast<std::size_t>(kExplanations[i].id) != i) return false;
  }
  // Reached only when every position matched. That alone says nothing about entries missing from
  // the end; together with the count assertion it means that each kind of finding has exactly one
  // entry, at the index of its own number.
  return true;
}
// Turns a misplaced entry into a build error. Without it nothing would fail at run time: with
// MissingFastRate and MissingMediumRate exchanged, for instance, each finding would simply be
// shown with the other's title and advice. To add a finding, put its id in FindingId and its entry
// here at the same place in the order. The assertions cover only ids and count. Limits that the
// texts repeat in words, such as 199 characters, the eighth character or the ids 9400 to 9414,
// aren't compared with anything here, so a change to such a rule has to be carried into the texts
// by hand.
static_assert(explanationsAreInIdOrder(), "explanationOf looks an entry up by its id");

}  // namespace

// The id must be one of the finding kinds. There is no range check, so a number cast to FindingId
// that is negative, or equal to or above the number of kinds, would read outside the table. The
// reference points into the constant table, and the texts it views are constants too, so a caller
// may keep it for as long as the program runs and has nothing to free. Because the table is worked
// out during the build, the function can also be called while other global objects are still being
// set up. The table itself is private to this source, which leaves this function as the way to
// reach it.
const Explanation& explanationOf(FindingId id) { return kExplanations[static_cast<std::size_t>(id)]; }
