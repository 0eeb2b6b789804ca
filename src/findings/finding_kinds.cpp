/*
 * Holds one constant row per finding kind, built at compile time, and gives out references,
 * pointers and views into it. A finding travels as its id: findingKind turns the id into its row
 * by plain indexing, and findingText then picks the wording for that row. Text that names a kind
 * from outside goes through findingKindByCode instead. The compile-time checks below the table tie
 * row positions to ids, and the indexing relies on them. Nothing here changes after compilation,
 * so the functions need no set-up and can be called in any order.
 */
#include "findings/finding_kinds.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

using enum FindingId;
using enum Severity;

// The junk-after-number note by NumberUse, from CountedAndShown on. Each
// begins as the note of a plain number does, "The value %s is read as".
constexpr std::string_view kJunkAfterNumberTexts[] = {
    "The value %s is read as the number %r to size the exhibit, but the summary prints it as written.",
    "The value %s is read as written: the checker compares it as text with the ids of pair lines, so it does not "
    "match a pair whose id is %r.",
    "The value %s is read as the number %r only to test that the family is 5200 or more; the checker compares it as "
    "text with the ids of pair lines, so it does not match a pair whose id is %r.",
    "The value %s is read as the number %r to test the food type, but the summary prints it as written when that "
    "number is not 0 to 5.",
};

// A text as a file saved in UTF-16 holds it, in the form the examples show
// bytes that are not plain text: the byte order mark <FF FE>, then each
// character followed by a zero byte, <00>.
template <std::size_t N>
consteval std::array<char, 7 + 5 * (N - 1)> utf16Shown(const char (&text)[N]) {
  // The seven initialisers are the seven characters of "<FF FE>", which is where the 7 in the
  // array size comes from. The rest of the array starts as zero characters, and the loop below
  // overwrites every one of them. For an empty text N is 1, so the array is just these seven
  // characters and the loop does not run. If the mark were written in another form, the 7 in the
  // return type, here and in the computation of at would have to change together.
  std::array<char, 7 + 5 * (N - 1)> shown{'<', 'F', 'F', ' ', 'F', 'E', '>'};
  // N counts the zero character that ends a string literal, so the text has N - 1 characters and
  // the loop stops before the last element. With "cFamily = 5204\n" N is 16, and i runs from 0 to
  // 14. Going on to i = 15 would add a pair for the terminator and write past the end of the
  // array, which has room for N - 1 groups only; as the function is consteval, that would stop the
  // build.
  for (std::size_t i = 0; i + 1 < N; ++i) {
    // Each character of the text takes five places in the result: itself and the four characters
    // of "<00>". The groups begin right after the seven characters of the mark, so the first is at
    // 7, the second at 12, and the fifteenth, for i = 14, at 77. Its last character then lands at
    // 81, the last index of an array of 82.
    const std::size_t at = 7 + 5 * i;
    // The character goes before its zero byte because the mark FF FE announces little-endian
    // UTF-16, where the low byte of each unit comes first. This holds for plain ASCII text only,
    // where one char is one character and its high byte is zero; a letter outside ASCII would need
    // another high byte than 00. A line feed is copied as a real line feed, so the text shown
    // breaks its line there and the "<00>" that belongs to it begins the next line.
    shown[at] = text[i];
    // From here on four visible characters are written for one byte of the file. The angle
    // brackets mark them off from the text around them, in the same notation as the mark at the
    // start and as "<0D>" and "<EF BB BF>" in other examples of the table. The letter c of cFamily
    // thus becomes "c<00>".
    shown[at + 1] = '<';
    // This is the digit '0', code 48, and not the zero character '\0'. The array is meant to be
    // shown as text, so it must hold the spelling of the byte and not the byte itself.
    shown[at + 2] = '0';
    // The second hexadecimal digit: a byte is spelt with two digits, as in "<0D>". Dropping one
    // would change the group from five characters to four and put the array size and the step of
    // at out of line with what is written.
    shown[at + 3] = '0';
    // This closes the group at index at + 4, and the next round begins at at + 5, so the groups
    // neither overlap nor leave a gap. No zero character from the initialiser is left inside the
    // result, which matters because its readers take the array's full size as the length of the
    // text.
    shown[at + 4] = '>';
  }
  // The array is returned by value and has no terminating zero, since its size counts only the
  // characters shown. Whoever makes a string_view of it must pass the length as well, as the row
  // for Utf16File does with data() and size(); a view made from the pointer alone would look for a
  // terminator that is not there.
  return shown;
}

// The text has 15 characters, the line feed included, so this array has 7 + 5 * 15 = 82 and begins
// "<FF FE>c<00>F<00>a<00>". It needs a name of its own at namespace scope because the Utf16File
// row keeps only a view of it: the table is constexpr, so what its views point to must have static
// storage, and a temporary returned by utf16Shown inside the row would not. It also has to stand
// before the table that uses it. The line spelt out here is the same as the after text of that
// row, so a change to one calls for the same change to the other.
constexpr auto kUtf16Before = utf16Shown("cFamily = 5204\n");

// Every habitat liked below 0: it takes all fifteen to draw the finding.
constexpr std::string_view kAllHabitatsNegativeBefore =
    "[cSuitableObjects]\n"
    "v = 9400\nv = -20\nv = 9401\nv = -20\nv = 9402\nv = -10\nv = 9403\nv = -10\nv = 9404\nv = -20\n"
    "v = 9405\nv = -20\nv = 9406\nv = -20\nv = 9407\nv = -40\nv = 9408\nv = -10\nv = 9409\nv = -20\n"
    "v = 9410\nv = -20\nv = 9411\nv = -10\nv = 9412\nv = -20\nv = 9413\nv = -20\nv = 9414\nv = -20\n";
// This differs from the text before it in one value only: habitat 9407 goes from -40 to 40, and
// the other fourteen keep their values below 0. One is enough, because the finding needs all
// fifteen ids, 9400 to 9414, below 0. It also shows the slip the explanation speaks of, a single
// minus sign too many. When one of the two texts is edited, keep the other in step, so that the
// pair goes on showing just this one change.
constexpr std::string_view kAllHabitatsNegativeAfter =
    "[cSuitableObjects]\n"
    "v = 9400\nv = -20\nv = 9401\nv = -20\nv = 9402\nv = -10\nv = 9403\nv = -10\nv = 9404\nv = -20\n"
    "v = 9405\nv = -20\nv = 9406\nv = -20\nv = 9407\nv = 40\nv = 9408\nv = -10\nv = 9409\nv = -20\n"
    "v = 9410\nv = -20\nv = 9411\nv = -10\nv = 9412\nv = -20\nv = 9413\nv = -20\nv = 9414\nv = -20\n";

// One row a rule, in the order of FindingId: what the checker prints or
// notes, where, the name a "There is no ..." finding misses, the fix it
// can have, and what it means. Every front end shows the rows as they are.
constexpr FindingKind kKinds[] = {
    {.id = DifferentAnimalDensity,
     .code = "different-animal-density",
     .severity = Warning,
     .text = "*** Warning: There are different cAnimalDensity settings.",
     .atItsLine = true,
     .fix = FixKind::KeepOne,
     .explanation =
         {.title = "cAnimalDensity is set more than once, to different values",
          .meaning = "The file has two or more cAnimalDensity lines, and a later one gives a value other than the "
                     "first one with a "
                     "value. "
                     "The warning is printed at each line that differs.",
          .why = "The checker keeps the first cAnimalDensity that has a value and passes over the others. The density "
                 "is the "
                 "number of squares each animal needs; times the number of animals, it fixes the exhibit's size, and "
                 "with it "
                 "every square, plant and rock count of the summary. The values are compared as text, so 05 and 5 "
                 "differ, and "
                 "so does a later line left empty.",
          .fix = "Keep one cAnimalDensity line, with the value you mean, and delete the others.",
          .before = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncAnimalDensity = 40\n",
          .after = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\n"}},
    {.id = DifferentMinAnimals,
     .code = "different-min-animals",
     .severity = Warning,
     .text = "*** Warning: There are different cNumberAnimalsMin settings.",
     .atItsLine = true,
     .fix = FixKind::KeepOne,
     .explanation =
         {.title = "cNumberAnimalsMin is set more than once, to different values",
          .meaning = "The file has two or more cNumberAnimalsMin lines, and a later one gives a value other than the "
                     "first one "
                     "with a value. "
                     "The warning is printed at each line that differs.",
          .why = "The checker keeps the first cNumberAnimalsMin that has a value and passes over the others. A minimum "
                 "above 1 "
                 "is the number of animals the exhibit is planned for, so together with cAnimalDensity it fixes the "
                 "exhibit's "
                 "size. The values are compared as text, so 02 and 2 differ, and so does a later line left empty.",
          .fix = "Keep one cNumberAnimalsMin line, with the value you mean, and delete the others.",
          .before = "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\ncNumberAnimalsMin = 3\n",
          .after = "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"}},
    {.id = MissingBashStrength,
     .code = "missing-bash-strength",
     .severity = Error,
     .text = "***** Error: There is no cBashStrength setting.",
     .missing = "cBashStrength",
     .explanation = {.title = "No cBashStrength setting",
                     .meaning = "The file has no cBashStrength line with a value: there is none, or the last one has "
                                "nothing after its '='.",
                     .why = "cBashStrength is one of the settings every animal must have, so its absence is an error. "
                            "The checker reads the "
                            "last cBashStrength line, in whatever section it stands. Keys are matched exactly and "
                            "case-sensitively, so a "
                            "line written cBashstrength is not read at all.",
                     .fix = "Add a line such as cBashStrength = 30 to the [Characteristics/Integers] section, or give "
                            "the empty line its "
                            "value.",
                     .before = "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n",
                     .after = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\ncGenus = 6120\n"}},
    {.id = MissingFamily,
     .code = "missing-family",
     .severity = Error,
     .text = "***** Error: There is no cFamily setting.",
     .missing = "cFamily",
     .explanation =
         {.title = "No cFamily setting",
          .meaning =
              "The file has no cFamily line with a value: there is none, or the last one has nothing after its '='.",
          .why = "cFamily is the id of the animal's family, which every animal must have. The checker reads the last "
                 "cFamily "
                 "line, so an empty line further down undoes an earlier value. It also looks for the family among the "
                 "ids of "
                 "the pair lines, to add up how much the animal likes its own kind.",
          .fix = "Add a line such as cFamily = 5204 to the [Characteristics/Integers] section, with your animal's "
                 "family id, "
                 "5200 or more.",
          .before = "[Characteristics/Integers]\ncBashStrength = 30\ncGenus = 6120\n",
          .after = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\ncGenus = 6120\n"}},
    {.id = FamilyBelow5200,
     .code = "family-below-5200",
     .severity = Error,
     .text = "***** Error: cFamily setting is less than 5200.",
     .explanation =
         {.title = "cFamily is less than 5200",
          .meaning = "The last cFamily line gives a number below 5200, or a value that is not a number.",
          .why =
              "Family ids start at 5200. The checker reads the value as a number from its first characters, so a value "
              "that "
              "does not begin with a digit or a sign counts as 0, and a lost digit, 520 for 5204, makes the id far too "
              "small.",
          .fix = "Set cFamily to your animal's family id, 5200 or more.",
          .before = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 520\n",
          .after = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"}},
    {.id = SwimsWithoutWaterIdle,
     .code = "swims-without-water-idle",
     .severity = Error,
     .text = "***** Error: cSwims setting is not 0 but water_idle is not defined.",
     .missing = "water_idle",
     .explanation =
         {.title = "A swimming animal without water_idle",
          .meaning = "cSwims is set to something other than 0, so the animal swims, but the file has no water_idle "
                     "line with a "
                     "value.",
          .why = "Only the exact text 0 means that the animal does not swim: 1, 00, -0 and any other value mean that "
                 "it does. A "
                 "swimmer needs the animation it plays while it rests in water, which a water_idle line names; the "
                 "checker looks "
                 "for one with a value anywhere in the file.",
          .fix = "Add a water_idle line naming the animation, beside the animal's other animations, or set cSwims = 0 "
                 "if the "
                 "animal does not swim.",
          .before = "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nidle = "
                    "otter_idle\n\n[AmbientAnimsWater]\nv = 1\n"
                    "v = 2\n",
          .after =
              "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nidle = otter_idle\nwater_idle = otter_float\n\n"
              "[AmbientAnimsWater]\nv = 1\nv = 2\n"}},
    {.id = SwimsWithoutWaterSection,
     .code = "swims-without-water-section",
     .severity = Error,
     .text = "***** Error: cSwims is not 0 but there is no [AmbientAnimsWater] section.",
     .missing = "[AmbientAnimsWater]",
     .explanation = {.title = "A swimming animal without an [AmbientAnimsWater] section",
                     .meaning = "cSwims is set to something other than 0, so the animal swims, but the file has no "
                                "[AmbientAnimsWater] section.",
                     .why = "Only the exact text 0 means that the animal does not swim: 1, 00, -0 and any other value "
                            "mean that it does. A "
                            "swimmer needs the [AmbientAnimsWater] section. The checker looks for its header exactly "
                            "as written, brackets "
                            "and capitals included; a header with a blank inside the brackets does not count.",
                     .fix = "Add the [AmbientAnimsWater] section with what the animal does in water, or set cSwims = 0 "
                            "if the animal does "
                            "not swim.",
                     .before = "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nwater_idle = otter_float\n",
                     .after = "[Characteristics/Integers]\ncSwims = 1\n\n[Animations]\nwater_idle = "
                              "otter_float\n\n[AmbientAnimsWater]\n"
                              "v = 1\nv = 2\n"}},
    {.id = NameIdWithoutLcid,
     .code = "name-id-without-lcid",
     .severity = Error,
     .text = "***** Error: cNameID is set to 19000 but there is no LCID setting.",
     .missing = "LCID",
     .explanation =
         {.title = "cNameID is 19000 but there is no LCID",
          .meaning = "cNameID is set to 19000, which takes the animal's name from the file itself, but no LCID line "
                     "with a value "
                     "says which language section holds it.",
          .why = "With cNameID 19000 the animal's name is read from a language section of the file, such as [1033] for "
                 "English, "
                 "and the LCID setting names that section. The checker compares cNameID with the text 19000 exactly, "
                 "so 019000 "
                 "does not count. It reads the last LCID line, so an LCID with nothing after its '=' counts as none.",
          .fix = "Add an LCID line naming the language section that holds cName, such as LCID = 1033 for [1033].",
          .before = "[Characteristics/Integers]\ncNameID = 19000\n\n[1033]\ncName = Red Panda\n",
          .after = "[Characteristics/Integers]\ncNameID = 19000\nLCID = 1033\n\n[1033]\ncName = Red Panda\n"}},
    {.id = MissingAnimalDensity,
     .code = "missing-animal-density",
     .severity = Warning,
     .text = "*** Warning: There is no cAnimalDensity setting.",
     .missing = "cAnimalDensity",
     .explanation =
         {.title = "No cAnimalDensity setting",
          .meaning = "The file has no cAnimalDensity line with a value.",
          .why = "The density is the number of squares each animal needs. Times the number of animals the exhibit is "
                 "planned "
                 "for, it fixes the exhibit's size, from which every square, plant and rock count of the summary is "
                 "worked out. "
                 "Without it the checker takes a density of 1, and plans one square for each animal.",
          .fix = "Add a line such as cAnimalDensity = 25 to the [Characteristics/Integers] section.",
          .before = "[Characteristics/Integers]\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n",
          .after = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"}},
    {.id = AnimalDensityBelow1,
     .code = "animal-density-below-1",
     .severity = Warning,
     .text = "*** Warning: cAnimalDensity setting is less than 1.",
     .explanation = {.title = "cAnimalDensity is less than 1",
                     .meaning = "The first cAnimalDensity with a value gives a number below 1: 0, a negative number, "
                                "or text that is not a "
                                "number.",
                     .why = "Each animal needs at least one square. The checker reads the value as a number from its "
                            "first characters, so "
                            "0.5 counts as 0 and a word counts as 0. It then takes a density of 1 instead, and plans "
                            "one square for each "
                            "animal.",
                     .fix = "Set cAnimalDensity to the whole number of squares each animal needs, 1 or more.",
                     .before = "[Characteristics/Integers]\ncAnimalDensity = 0\ncNumberAnimalsMin = 2\n",
                     .after = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\n"}},
    {.id = MissingMinAnimals,
     .code = "missing-min-animals",
     .severity = Warning,
     .text = "*** Warning: There is no cNumberAnimalsMin setting.",
     .missing = "cNumberAnimalsMin",
     .explanation =
         {.title = "No cNumberAnimalsMin setting",
          .meaning = "The file has no cNumberAnimalsMin line with a value.",
          .why = "The exhibit is planned for cNumberAnimalsMin animals when the minimum is above 1; otherwise for 2 "
                 "animals when "
                 "cNumberAnimalsMax is 2 or more, and for 1 when it is not. Without the setting the checker takes a "
                 "minimum of "
                 "1, so the exhibit's size rests on cNumberAnimalsMax alone.",
          .fix = "Add a line such as cNumberAnimalsMin = 2 to the [Characteristics/Integers] section.",
          .before = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMax = 4\n",
          .after = "[Characteristics/Integers]\ncAnimalDensity = 25\ncNumberAnimalsMin = 2\ncNumberAnimalsMax = 4\n"}},
    {.id = EmptySection,
     .code = "empty-section",
     .severity = Warning,
     .text = "*** Warning: The [] section is unnecessary and could be removed.",
     .fix = FixKind::RemoveEmptyHeader,
     .explanation =
         {.title = "An empty [] section header",
          .meaning = "The file has a section header with nothing between its brackets.",
          .why = "A [] header names no section. It ends the section above it, so the lines below it belong to no "
                 "section the "
                 "checker reads, and a pair of v lines it falls between is broken.",
          .fix = "Delete the [] line. If lines follow it, move them under the header of the section they belong to.",
          .before = "[cCompatibleAnimals]\nv = 5204\nv = 10\n[]\n",
          .after = "[cCompatibleAnimals]\nv = 5204\nv = 10\n"}},
    {.id = StringsWithoutPrefIcon,
     .code = "strings-without-pref-icon",
     .severity = Warning,
     .text = "*** Warning: [f/Characteristics/Strings] section is missing cPrefIcon.",
     .missing = "cPrefIcon",
     .explanation =
         {.title = "[f/Characteristics/Strings] has no cPrefIcon",
          .meaning =
              "The file has an [f/Characteristics/Strings] section, but no cPrefIcon line with a value inside it.",
          .why = "The checker looks for cPrefIcon only between the [f/Characteristics/Strings] header and the next "
                 "header. A "
                 "cPrefIcon in another section, or one with nothing after its '=', does not count.",
          .fix = "Give the section a line such as cPrefIcon = redpanda_icon, naming the animal's icon.",
          .before = "[f/Characteristics/Strings]\ncPrefIcon =\n",
          .after = "[f/Characteristics/Strings]\ncPrefIcon = redpanda_icon\n"}},
    {.id = MissingCompatibleAnimals,
     .code = "missing-compatible-animals",
     .severity = Warning,
     .text = "*** Warning: There is no [cCompatibleAnimals] section.",
     .missing = "[cCompatibleAnimals]",
     .explanation =
         {.title = "No [cCompatibleAnimals] section",
          .meaning = "The file has no [cCompatibleAnimals] section header.",
          .why = "The [cCompatibleAnimals] section lists, as pairs of v lines, the families and genera the animal gets "
                 "along "
                 "with, and how well. The checker looks for its header exactly as written, brackets and capitals "
                 "included.",
          .fix =
              "Add the section, listing at least the animal's own family: a v line with the id, then a v line with the "
              "value.",
          .before = "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n",
          .after =
              "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = 10\n"
              "v = 6120\nv = 20\n"}},
    {.id = AllHabitatsNegative,
     .code = "all-habitats-negative",
     .severity = Warning,
     .text = "*** Warning: All 15 habitats have values < 0 in [cSuitableObjects].",
     .explanation =
         {.title = "Every habitat has a value below 0",
          .meaning = "In [cSuitableObjects], all 15 habitat ids, 9400 to 9414, are given values below 0.",
          .why =
              "The habitat values say how much the animal likes each habitat. The checker adds a habitat's value to "
              "the "
              "liking of each plant and rock of that habitat before it scores them, so with every habitat below 0 "
              "every "
              "plant and rock that belongs to a habitat scores less; those that belong to none keep their own liking. "
              "And "
              "cHabitat cannot name a habitat the animal likes. The last value given to each habitat id counts, and a "
              "habitat the section does not list counts as 0, so it takes all 15 listed below 0 to draw this warning; "
              "often "
              "one minus sign is a slip.",
          .fix = "Give the animal's own habitat, and any other it can live in, a value above 0.",
          .before = kAllHabitatsNegativeBefore,
          .after = kAllHabitatsNegativeAfter}},
    {.id = MissingHabitat,
     .code = "missing-habitat",
     .severity = Warning,
     .text = "*** Warning: There is no cHabitat setting.",
     .missing = "cHabitat",
     .explanation =
         {.title = "No cHabitat setting",
          .meaning =
              "The file has no cHabitat line with a value: there is none, or the last one has nothing after its '='.",
          .why = "cHabitat is the animal's home habitat, a habitat id from 9400 to 9414. The checker reads the last "
                 "cHabitat "
                 "line, an empty one included, and tests that it names the habitat the animal likes most in "
                 "[cSuitableObjects].",
          .fix = "Add a line such as cHabitat = 9407 to the [Characteristics/Integers] section, naming the habitat "
                 "with the "
                 "highest value in [cSuitableObjects], or give the empty line its value.",
          .before = "[Characteristics/Integers]\ncFamily = 5204\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
          .after =
              "[Characteristics/Integers]\ncFamily = 5204\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"}},
    {.id = HabitatBelow9400,
     .code = "habitat-below-9400",
     .severity = Warning,
     .text = "*** Warning: cHabitat setting is less than 9400.",
     .explanation = {.title = "cHabitat is less than 9400",
                     .meaning = "The last cHabitat line gives a number below 9400, or a value that is not a number.",
                     .why = "Habitat ids run from 9400 to 9414. The checker reads the value as a number from its first "
                            "characters, so a "
                            "value that does not begin with a digit or a sign counts as 0.",
                     .fix = "Set cHabitat to the id of the animal's home habitat, from 9400 to 9414: the one with the "
                            "highest value in "
                            "[cSuitableObjects].",
                     .before = "[Characteristics/Integers]\ncHabitat = 9047\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
                     .after = "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"}},
    {.id = HabitatAbove9414,
     .code = "habitat-above-9414",
     .severity = Warning,
     .text = "*** Warning: cHabitat setting is greater than 9414.",
     .explanation = {.title = "cHabitat is greater than 9414",
                     .meaning = "The last cHabitat line gives a number above 9414.",
                     .why = "Habitat ids run from 9400 to 9414, so a larger number names no habitat.",
                     .fix = "Set cHabitat to the id of the animal's home habitat, from 9400 to 9414: the one with the "
                            "highest value in "
                            "[cSuitableObjects].",
                     .before = "[Characteristics/Integers]\ncHabitat = 9470\n\n[cSuitableObjects]\nv = 9407\nv = 40\n",
                     .after = "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\n"}},
    {.id = HabitatNotMax,
     .code = "habitat-not-max",
     .severity = Warning,
     .text = "*** Warning: cHabitat does not have max [cSuitableObjects] habitat value.",
     .explanation =
         {.title = "cHabitat is not the most liked habitat",
          .meaning = "The habitat cHabitat names has a lower value in [cSuitableObjects] than the highest habitat "
                     "value the section "
                     "gives, counting values that a later pair of the same habitat replaced.",
          .why = "The checker reads the v pairs of [cSuitableObjects] whose ids are 9400 to 9414 as the animal's "
                 "habitat values. "
                 "It compares two numbers: the value of cHabitat's habitat, which is the last one given to it, and the "
                 "highest "
                 "value given to any habitat on any pair of the section, never less than 0. So a habitat given 50 and "
                 "later 30 "
                 "still sets the highest at 50, and a cHabitat whose habitat is below 0 always draws the warning. A "
                 "habitat the "
                 "section does not list counts as 0, and a tie for the highest value is fine.",
          .fix = "List each habitat once in [cSuitableObjects], deleting the earlier pairs of a habitat listed twice. "
                 "Then give "
                 "cHabitat's habitat a value no lower than any other habitat's, or set cHabitat to the habitat with "
                 "the highest "
                 "value.",
          .before =
              "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 50\nv = 9403\nv = 20\n"
              "v = 9407\nv = 30\n",
          .after = "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9403\nv = 20\nv = 9407\nv = "
                   "30\n"}},
    {.id = SettingEmpty,
     .code = "setting-empty",
     .severity = Warning,
     .text = "*** Warning: %s has no setting.",
     .atItsLine = true,
     .explanation =
         {.title = "A behaviour setting has no value",
          .meaning =
              "A line of one of the range-checked behaviour settings has nothing after its '=', or no '=' at all. The "
              "warning names the setting.",
          .why =
              "The checker checks ten behaviour settings line by line: cBuildingUseChance, cChaseAnimalChance, "
              "cDeathChance, cDrinkWaterChance, cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, "
              "cRockPref and cTreePref. A line with an empty value, or without an '=', gives the setting none. For "
              "cTreePref, "
              "cRockPref and "
              "cElevationPref the checker keeps the value of an earlier line, or 0 when there is none.",
          .fix = "Give the setting a number from 0 to 100, or delete the line.",
          .before = "[Characteristics/Integers]\ncSickChance =\ncDeathChance = 2\n",
          .after = "[Characteristics/Integers]\ncSickChance = 4\ncDeathChance = 2\n"}},
    {.id = SettingAbove100,
     .code = "setting-above-100",
     .severity = Warning,
     .text = "*** Warning: %s setting is greater than 100.",
     .atItsLine = true,
     .explanation =
         {.title = "A behaviour setting is greater than 100",
          .meaning =
              "One of the range-checked behaviour settings has a value above 100. The warning names the setting.",
          .why = "The ten range-checked settings, cBuildingUseChance, cChaseAnimalChance, cDeathChance, "
                 "cDrinkWaterChance, "
                 "cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, cRockPref and cTreePref, are "
                 "percentages from 0 to 100. The checker reads the value as a number from its first characters, and "
                 "keeps a "
                 "cTreePref, cRockPref or cElevationPref above 100 as it is: a cTreePref of 350 plans plants for three "
                 "and a "
                 "half times the exhibit's squares.",
          .fix = "Set the setting to a number from 0 to 100.",
          .before = "[Characteristics/Integers]\ncTreePref = 350\n",
          .after = "[Characteristics/Integers]\ncTreePref = 35\n"}},
    {.id = SettingBelow0,
     .code = "setting-below-0",
     .severity = Warning,
     .text = "*** Warning: %s setting is less than 0.",
     .atItsLine = true,
     .explanation =
         {.title = "A behaviour setting is less than 0",
          .meaning = "One of the range-checked behaviour settings has a value below 0. The warning names the setting.",
          .why = "The ten range-checked settings, cBuildingUseChance, cChaseAnimalChance, cDeathChance, "
                 "cDrinkWaterChance, "
                 "cEatVegetationChance, cHabitatPreference, cSickChance, cElevationPref, cRockPref and cTreePref, are "
                 "percentages from 0 to 100. The checker takes a negative cTreePref, cRockPref or cElevationPref as 0, "
                 "so the "
                 "exhibit plan has no plants, rocks or raised squares from it.",
          .fix = "Set the setting to a number from 0 to 100; 0 means none.",
          .before = "[Characteristics/Integers]\ncRockPref = -10\n\n[cSuitableObjects]\nv = 9231\nv = 20\n",
          .after = "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 9231\nv = 20\n"}},
    {.id = CaptivityAbove20,
     .code = "captivity-above-20",
     .severity = Warning,
     .text = "*** Warning: cCaptivity setting is greater than 20.",
     .atItsLine = true,
     .explanation = {.title = "cCaptivity is greater than 20",
                     .meaning = "A cCaptivity line has a value above 20.",
                     .why = "The checker accepts cCaptivity values up to 20 and warns at each line above that. It "
                            "reads the value as a "
                            "number from its first characters; an empty value and negative numbers draw no warning.",
                     .fix = "Set cCaptivity to 20 or less.",
                     .before = "[Characteristics/Integers]\ncCaptivity = 25\n",
                     .after = "[Characteristics/Integers]\ncCaptivity = 15\n"}},
    {.id = HabitatSizeNot100,
     .code = "habitat-size-not-100",
     .severity = Warning,
     .text = "*** Warning: cHabitatSize is not set to 100.",
     .atItsLine = true,
     .explanation = {.title = "cHabitatSize is not 100",
                     .meaning = "A cHabitatSize line has a value other than exactly 100.",
                     .why = "cHabitatSize should be 100. The checker compares the value as text, so 0100, 100.0 and an "
                            "empty value draw "
                            "the warning as well as other numbers.",
                     .fix = "Write cHabitatSize = 100.",
                     .before = "[Characteristics/Integers]\ncHabitatSize = 80\n",
                     .after = "[Characteristics/Integers]\ncHabitatSize = 100\n"}},
    {.id = PairMissingEquals,
     .code = "pair-missing-equals",
     .severity = Warning,
     .text = "*** Warning: 'v' is missing an '=' after it.",
     .atItsLine = true,
     .explanation =
         {.title = "A v line without '='",
          .meaning =
              "A v line has no '=' after the v, as in v 40. The warning is given for the v lines of every section.",
          .why = "The entries of a list section are pairs of v lines: an id, then its value. Where the checker reads "
                 "the pairs "
                 "for the liked terrains and objects and for the values of the animal's own family, genus, id and "
                 "type, it "
                 "passes over a v line without '=': the line counts as neither line of a pair, so the next v line "
                 "takes its "
                 "place, and the pairs below it may be read with ids and values swapped. The habitat values of "
                 "[cSuitableObjects] are read apart, and there the line still counts as a line of a pair, with the "
                 "value 0: "
                 "the two readings then pair the lines below it differently.",
          .fix = "Write the line as v = followed by the id or the value.",
          .before =
              "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv 9407\nv = 40\nv = 7016\nv = 30\n",
          .after = "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\nv = 7016\nv = "
                   "30\n"}},
    {.id = PairNoSpaceAfterEquals,
     .code = "pair-no-space-after-equals",
     .severity = Warning,
     .text = "*** Warning: Recommend space after '=' in 'v ='.",
     .atItsLine = true,
     .fix = FixKind::SpaceAfterEquals,
     .explanation = {.title = "No blank after '=' in a v line",
                     .meaning = "A v line has no blank or tab right after its '=', as in v =45 or v=45, or nothing at "
                                "all after it. The warning "
                                "is given for the v lines of every section.",
                     .why = "Where the checker reads the pairs for the liked terrains and objects and for the values "
                            "of the animal's own "
                            "family, genus, id and type, it passes over such a line: it counts as neither line of a "
                            "pair, its number is "
                            "lost, the next v line takes its place, and the pairs below it may be read with ids and "
                            "values swapped. The "
                            "habitat values of [cSuitableObjects] are read apart, and there the line still counts, "
                            "with its number: the "
                            "two readings then pair the lines below it differently.",
                     .fix = "Put a blank after the '=', as in v = 45.",
                     .before = "[cCompatibleTerrain]\nv = 13\nv =45\nv = 11\nv = 55\n",
                     .after = "[cCompatibleTerrain]\nv = 13\nv = 45\nv = 11\nv = 55\n"}},
    {.id = PairValueNotNumber,
     .code = "pair-value-not-number",
     .severity = Warning,
     .text = "*** Warning: 'v =' value of '%s' is not a valid number.",
     .atItsLine = true,
     .explanation =
         {.title = "A v value is not a number",
          .meaning = "The second line of a v pair, its value, does not begin with a digit or '-', or goes on with "
                     "other characters "
                     "after its digits. The warning quotes the value, up to its eighth character, and is given for the "
                     "v lines of "
                     "every section.",
          .why =
              "A value that does not begin with a digit or '-', such as a word, +5 or nothing at all, drops the pair: "
              "the "
              "terrain or object it gives is not counted, nor is it a value of the animal's own family, genus, id or "
              "type. "
              "A value that begins with digits and goes on with other characters, such as 12x, counts as its leading "
              "digits. The habitat values of [cSuitableObjects] are read apart, and there every value counts as the "
              "number "
              "its first characters make: 0 for a word, 5 for +5.",
          .fix = "Write the value as a whole number, such as v = 50.",
          .before = "[cSuitableObjects]\nv = 7016\nv = fifty\n",
          .after = "[cSuitableObjects]\nv = 7016\nv = 50\n"}},
    {.id = LcidSectionMissing,
     .code = "lcid-section-missing",
     .severity = Error,
     .text = "***** Error: LCID is set to %s but [%s] section does not exist.",
     .explanation =
         {.title = "The language section LCID names is missing",
          .meaning = "LCID names a language, such as 1033, but the file has no section of that number, such as [1033]. "
                     "The error "
                     "names the number.",
          .why =
              "The language section holds the animal's texts in that language, such as its cName. The checker looks "
              "for a "
              "header made of exactly '[', the LCID value and ']': [ 1033] or [1033]x does not count, and the value is "
              "compared as text, so LCID = 01033 would need a section [01033].",
          .fix = "Add the section, or set LCID to the number of the language section the file has.",
          .before = "[Characteristics/Integers]\nLCID = 1031\n\n[1033]\ncName = Red Panda\n",
          .after = "[Characteristics/Integers]\nLCID = 1033\n\n[1033]\ncName = Red Panda\n"}},
    {.id = MissingKeeperFood,
     .code = "missing-keeper-food",
     .severity = Warning,
     .text = "*** Warning: cKeeperFoodType has no number setting in an Integers section.",
     .missing = "cKeeperFoodType",
     .explanation =
         {.title = "No numeric cKeeperFoodType",
          .meaning = "No cKeeperFoodType line in the file has a value that begins with a digit.",
          .why =
              "The keeper food type says what the keepers feed the animal. The checker reads cKeeperFoodType wherever "
              "it "
              "stands, but keeps only a value that begins with a digit from 0 to 9: a word, a negative number or an "
              "empty "
              "value is passed over silently. The summary then says whether the type can be used in the original game, "
              "which knows the types 0 to 5.",
          .fix = "Add a line such as cKeeperFoodType = 1 to the [Characteristics/Integers] section.",
          .before = "[Characteristics/Integers]\ncKeeperFoodType = meat\n",
          .after = "[Characteristics/Integers]\ncKeeperFoodType = 1\n"}},
    {.id = MissingFastRate,
     .code = "missing-fast-rate",
     .severity = Warning,
     .text = "*** Warning: cFastRate has no setting.",
     .missing = "cFastRate",
     .explanation = {.title = "No cFastRate setting",
                     .meaning = "The file has no cFastRate line, or the last one has nothing after its '='.",
                     .why = "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker "
                            "expects them not to rise "
                            "from fast to slow. It reads the last line of each; without a fast rate it cannot compare "
                            "the medium rate "
                            "with it.",
                     .fix = "Add a line such as cFastRate = 30, at least as high as cMediumRate.",
                     .before = "[Characteristics/Integers]\ncMediumRate = 18\ncSlowRate = 10\n",
                     .after = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"}},
    {.id = MissingMediumRate,
     .code = "missing-medium-rate",
     .severity = Warning,
     .text = "*** Warning: cMediumRate has no setting.",
     .missing = "cMediumRate",
     .explanation = {.title = "No cMediumRate setting",
                     .meaning = "The file has no cMediumRate line, or the last one has nothing after its '='.",
                     .why = "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker "
                            "expects them not to rise "
                            "from fast to slow. It reads the last line of each; without a medium rate it can compare "
                            "it with neither of "
                            "the other two.",
                     .fix = "Add a line such as cMediumRate = 18, between cSlowRate and cFastRate.",
                     .before = "[Characteristics/Integers]\ncFastRate = 30\ncSlowRate = 10\n",
                     .after = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"}},
    {.id = MediumRateAboveFastRate,
     .code = "medium-rate-above-fast-rate",
     .severity = Warning,
     .text = "*** Warning: cMediumRate setting is greater than cFastRate setting.",
     .explanation =
         {.title = "cMediumRate is greater than cFastRate",
          .meaning = "The medium rate is a higher number than the fast rate.",
          .why = "The three speeds should not rise from fast to medium to slow. The checker compares the last value of "
                 "each as "
                 "numbers, read from their first characters, so a rate that is not a number counts as 0. Equal rates "
                 "are fine.",
          .fix = "Order the three rates so that cFastRate is no lower than cMediumRate and cMediumRate no lower than "
                 "cSlowRate. Swapping the two values alone can put cMediumRate below cSlowRate, and the warning moves "
                 "there.",
          .before = "[Characteristics/Integers]\ncFastRate = 18\ncMediumRate = 30\ncSlowRate = 10\n",
          .after = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"}},
    {.id = MissingSlowRate,
     .code = "missing-slow-rate",
     .severity = Warning,
     .text = "*** Warning: cSlowRate has no setting.",
     .missing = "cSlowRate",
     .explanation = {.title = "No cSlowRate setting",
                     .meaning = "The file has no cSlowRate line, or the last one has nothing after its '='.",
                     .why = "cFastRate, cMediumRate and cSlowRate are the animal's three speeds, and the checker "
                            "expects them not to rise "
                            "from fast to slow. It reads the last line of each; without a slow rate it cannot compare "
                            "it with the medium "
                            "rate.",
                     .fix = "Add a line such as cSlowRate = 10, no higher than cMediumRate.",
                     .before = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\n",
                     .after = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"}},
    {.id = SlowRateAboveMediumRate,
     .code = "slow-rate-above-medium-rate",
     .severity = Warning,
     .text = "*** Warning: cSlowRate setting is greater than cMediumRate setting.",
     .explanation =
         {.title = "cSlowRate is greater than cMediumRate",
          .meaning = "The slow rate is a higher number than the medium rate.",
          .why = "The three speeds should not rise from fast to medium to slow. The checker compares the last value of "
                 "each as "
                 "numbers, read from their first characters, so a rate that is not a number counts as 0. Equal rates "
                 "are fine.",
          .fix = "Order the three rates so that cFastRate is no lower than cMediumRate and cMediumRate no lower than "
                 "cSlowRate. Swapping the two values alone can put cMediumRate above cFastRate, and the warning moves "
                 "there.",
          .before = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 20\n",
          .after = "[Characteristics/Integers]\ncFastRate = 30\ncMediumRate = 18\ncSlowRate = 10\n"}},
    {.id = TerrainSumNot100,
     .code = "terrain-sum-not-100",
     .severity = Warning,
     .text = "*** Warning: Terrain sum does not equal 100.",
     .missing = "[cCompatibleTerrain]",
     .explanation = {.title = "The terrain shares do not add up to 100",
                     .meaning =
                         "The values of the liked terrains in [cCompatibleTerrain] do not add up to exactly 100.",
                     .why = "Each value is the share of the exhibit's squares, in percent, that a terrain should "
                            "cover. The checker gives "
                            "every liked terrain but the most liked its share of the squares, and the most liked what "
                            "is left over, so "
                            "with a sum other than 100 the most liked terrain gets more or fewer squares than its own "
                            "value says. Only "
                            "pairs with a value above 0 count; with none at all the sum is 0.",
                     .fix = "Change the values so that they add up to 100.",
                     .before = "[cCompatibleTerrain]\nv = 13\nv = 45\nv = 11\nv = 25\nv = 9\nv = 10\n",
                     .after = "[cCompatibleTerrain]\nv = 13\nv = 65\nv = 11\nv = 25\nv = 9\nv = 10\n"}},
    {.id = NoLikedTerrain,
     .code = "no-liked-terrain",
     .severity = Warning,
     .text = "*** Warning: There is no liked terrain.",
     .missing = "[cCompatibleTerrain]",
     .explanation =
         {.title = "No liked terrain",
          .meaning = "No terrain in [cCompatibleTerrain] has a value above 0, or the file has no such section.",
          .why = "The checker plans the exhibit's ground from the terrain pairs of [cCompatibleTerrain] with a value "
                 "above 0; a "
                 "pair with 0 or less is not counted. With none, the exhibit plan has no terrain to cover its squares.",
          .fix = "List the animal's terrains in [cCompatibleTerrain], each as a v line with the terrain number and a v "
                 "line with "
                 "its share, the shares adding up to 100.",
          .before = "[cCompatibleTerrain]\nv = 13\nv = 0\nv = 11\nv = 0\n",
          .after = "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n"}},
    {.id = NoLikedFoliage,
     .code = "no-liked-foliage",
     .severity = Warning,
     .text = "*** Warning: Animal needs foliage but there is no liked foliage.",
     .explanation =
         {.title = "The animal wants plants but likes none",
          .meaning = "cTreePref is above 0, but no plant listed in [cSuitableObjects] scores above 0.",
          .why =
              "cTreePref is the share of the exhibit's squares to plant. The checker scores each plant in "
              "[cSuitableObjects] "
              "with a value above 0: its value plus the value of the plant's habitat, times 100, divided by the ground "
              "the "
              "plant takes. The summary names the best plant to use; with none, it plans no foliage. An id that is not "
              "a "
              "plant the checker knows is not counted, and a habitat value below 0 can pull a plant's score down to 0.",
          .fix =
              "List at least one plant the animal likes in [cSuitableObjects], or set cTreePref = 0 if it needs none.",
          .before = "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 8111\nv = 30\n",
          .after = "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 8111\nv = 30\nv = 7016\nv = "
                   "30\n"}},
    {.id = NoLikedRock,
     .code = "no-liked-rock",
     .severity = Warning,
     .text = "*** Warning: Animal needs rocks but there is no liked rock.",
     .explanation =
         {.title = "The animal wants rocks but likes none",
          .meaning = "cRockPref is above 0, but no rock listed in [cSuitableObjects] scores above 0.",
          .why = "cRockPref is the share of the exhibit's ground to cover with rocks. The checker scores each rock in "
                 "[cSuitableObjects] with a value above 0: its value plus the value of the rock's habitat, times 100, "
                 "divided "
                 "by the ground the rock takes. The summary names the best rock to use; with none, it plans no rocks. "
                 "An id "
                 "that is not a rock the checker knows is not counted, and a habitat value below 0 can pull a rock's "
                 "score "
                 "down to 0.",
          .fix =
              "List at least one rock the animal likes in [cSuitableObjects], or set cRockPref = 0 if it needs none.",
          .before = "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 8111\nv = 30\n",
          .after = "[Characteristics/Integers]\ncRockPref = 10\n\n[cSuitableObjects]\nv = 8111\nv = 30\nv = 9231\nv = "
                   "20\n"}},
    {.id = IdentityValuesNegative,
     .code = "identity-values-negative",
     .severity = Warning,
     .text = "*** Warning: Sum of family, genus, and animal id/type values are < 0.",
     .explanation =
         {.title = "The animal dislikes its own kind",
          .meaning = "The values that the pair lines give the animal's own family, genus, name id and type add up to "
                     "less than 0.",
          .why = "The checker takes, from the v pairs of every section, the last value given to each of the ids that "
                 "cFamily, "
                 "cGenus, cNameID and Type name, and adds the four up; an id no pair gives counts as 0. Such pairs "
                 "usually stand "
                 "in [cCompatibleAnimals], where a value below 0 means that the animal does not get along with those "
                 "animals; a "
                 "sum below 0 means it does not get along with its own kind. Ids are compared as text, so 05204 is not "
                 "5204.",
          .fix = "Give the pairs whose ids are the animal's cFamily, cGenus, cNameID and Type values that add up to 0 "
                 "or more. "
                 "Look for them in every section, not only [cCompatibleAnimals], and mend the last pair of each id, "
                 "the one "
                 "that counts.",
          .before =
              "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = -10\n"
              "v = 6120\nv = 5\n",
          .after =
              "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n\n[cCompatibleAnimals]\nv = 5204\nv = 10\n"
              "v = 6120\nv = 5\n"}},
    {.id = MissingPrefIconId,
     .code = "missing-pref-icon-id",
     .severity = Warning,
     .text = "*** Warning: cPrefIconID has no setting.",
     .missing = "cPrefIconID",
     .explanation =
         {.title = "No cPrefIconID setting",
          .meaning = "The file has no cPrefIconID line with a value.",
          .why = "cPrefIconID names, by its id, the object shown as the one the animal prefers. The checker keeps the "
                 "first "
                 "cPrefIconID that has a value and expects it to be an object the animal likes in [cSuitableObjects].",
          .fix =
              "Add a line such as cPrefIconID = 7016, with the id of an object the animal likes in [cSuitableObjects].",
          .before = "[Characteristics/Integers]\ncTreePref = 35\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
          .after = "[Characteristics/Integers]\ncTreePref = 35\ncPrefIconID = 7016\n\n[cSuitableObjects]\nv = 7016\nv "
                   "= 30\n"}},
    {.id = PrefIconNotLiked,
     .code = "pref-icon-not-liked",
     .severity = Warning,
     .text = "*** Warning: cPrefIconID %s is not in [cSuitableObjects] with value > 0.",
     .missing = "[cSuitableObjects]",
     .explanation =
         {.title = "cPrefIconID is not an object the animal likes",
          .meaning =
              "The object that cPrefIconID names is not listed in [cSuitableObjects] with a value above 0. The warning "
              "names the id.",
          .why = "The checker compares cPrefIconID with the ids of the [cSuitableObjects] pairs as text, so 07016 does "
                 "not "
                 "match 7016, and only a pair with a value above 0 counts. It keeps the first cPrefIconID that has a "
                 "value and "
                 "passes over later ones.",
          .fix = "Set cPrefIconID to an object the animal likes, or list that object in [cSuitableObjects] with a "
                 "value above "
                 "0.",
          .before = "[Characteristics/Integers]\ncPrefIconID = 7061\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
          .after = "[Characteristics/Integers]\ncPrefIconID = 7016\n\n[cSuitableObjects]\nv = 7016\nv = 30\n"}},
    {.id = ContainsUndefined,
     .code = "contains-undefined",
     .severity = Warning,
     .text = "*** Warning: uca/ai file contains the word 'Undefined'.",
     .explanation =
         {.title = "The word Undefined in the file",
          .meaning = "A line holds the word Undefined after its key: in its value, or in a comment at its end.",
          .why = "Undefined usually stands where a value was never filled in. The checker looks for it on every line "
                 "after the "
                 "key, with its capital U and also inside longer words. Comment lines that begin with ';', the keys "
                 "themselves and a line whose value is exactly fPlay() are not searched.",
          .fix = "Replace Undefined with the value you mean, or delete the line.",
          .before = "[1033]\ncName = Undefined\n",
          .after = "[1033]\ncName = Red Panda\n"}},
    {.id = ContainsFPlay,
     .code = "contains-fplay",
     .severity = Warning,
     .text = "*** Warning: uca/ai file contains 'fPlay()'.",
     .explanation = {.title = "A value fPlay() in the file",
                     .meaning = "A line has the value fPlay(), with nothing between the parentheses.",
                     .why = "fPlay() is a behaviour call with nothing to act on, usually a line left unfinished. The "
                            "checker looks at the "
                            "value of every line for exactly fPlay().",
                     .fix = "Finish the call, or delete the line.",
                     .before = "[BehaviorSet/Idle]\na = fPlaySetProbIdle\nb = fPlay()\n",
                     .after = "[BehaviorSet/Idle]\na = fPlaySetProbIdle\n"}},
    {.id = DuplicateBehaviorLines,
     .code = "duplicate-behavior-lines",
     .severity = Warning,
     .text = "*** Warning: BehaviorSet sections contain duplicate lines.",
     .fix = FixKind::RemoveRepeatedLine,
     .explanation = {.title = "Repeated lines in a behaviour set",
                     .meaning = "A line whose value begins with fPlaySetProb comes right after a line whose value also "
                                "begins with fPlaySet, "
                                "as two fPlaySetProb lines in a row do.",
                     .why = "The checker compares a value only up to its eighth character, fPlaySet, so it takes such "
                            "lines for one line "
                            "repeated, even when they go on differently. A line with another value between them ends "
                            "the run; blank and "
                            "comment lines do not.",
                     .fix = "Delete the repeated line. If the two lines differ after fPlaySetProb, check that both "
                            "belong in the set: the "
                            "warning cannot tell them apart.",
                     .before = "[BehaviorSet/Idle]\na = fPlaySetProbIdle\nb = fPlaySetProbIdle\n",
                     .after = "[BehaviorSet/Idle]\na = fPlaySetProbIdle\n"}},
    {.id = MisspeltKey,
     .code = "misspelt-key",
     .severity = Note,
     .text = "%s is not a setting the checker reads; did you mean %r?",
     .fix = FixKind::Rename,
     .explanation = {.title = "A key that is almost a setting the checker reads",
                     .meaning = "A line's key is close to a setting the checker reads, and the file gives that setting "
                                "no value elsewhere. "
                                "Close means the same name in other capitals, or one slip away from it: a letter "
                                "added, dropped or changed, or "
                                "two neighbours swapped; in a name of eight letters or more, a slip in each of two of "
                                "its words. The note "
                                "names the setting it probably means.",
                     .why = "Keys are matched exactly and case-sensitively, as whole words, so a misspelt key is not "
                            "read at all, and "
                            "neither is one that differs only in its capitals, such as cfamily: the setting counts as "
                            "missing, and the "
                            "findings about it point at this line. A key that is a setting's name with a word or a "
                            "number after it, such "
                            "as cHabitatId or water_idle2, or with a prefix such as In- or Un- added or dropped, is "
                            "taken for a name of its "
                            "own and draws no note.",
                     .fix = "Spell the key as the note suggests.",
                     .before = "[Characteristics/Integers]\ncBashStrength = 30\ncFamilly = 5204\n",
                     .after = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"}},
    {.id = MisspeltSection,
     .code = "misspelt-section",
     .severity = Note,
     .text = "%s is not a section the checker reads; did you mean %r?",
     .fix = FixKind::Rename,
     .explanation =
         {.title = "A section header that is almost one the checker reads",
          .meaning =
              "A section header is close to a section the checker reads, and the file has no header of that section "
              "elsewhere. Close means the same name in other capitals, or one slip away from it: a letter added, "
              "dropped or "
              "changed, or two neighbours swapped; in a name of eight letters or more, a slip in each of two of its "
              "words. "
              "The note names the section it probably means.",
          .why = "Section headers are matched exactly and case-sensitively, brackets included, so the lines under a "
                 "misspelt "
                 "header belong to no section the checker reads: a terrain or object list under it is not counted. A "
                 "header "
                 "that adds or drops a prefix such as In- or Un-, as [cIncompatibleAnimals] does, names another "
                 "section, and "
                 "draws no note.",
          .fix = "Spell the header as the note suggests.",
          .before = "[cCompatibleTerain]\nv = 13\nv = 60\nv = 11\nv = 40\n",
          .after = "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n"}},
    {.id = UpperCaseV,
     .code = "upper-case-v",
     .severity = Note,
     .text = "'V' is not read as a pair line; only a lower-case %r is.",
     .fix = FixKind::Rename,
     .explanation =
         {.title = "A pair line with a capital V",
          .meaning = "A line's key is a capital V where a pair line's v is meant.",
          .why =
              "Only lines whose key is a lower-case v are read as pair lines. A V line is passed over, so its id or "
              "value is "
              "lost and the next v line takes its place: the pairs below it may be read with ids and values swapped.",
          .fix = "Write the key as a lower-case v.",
          .before =
              "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nV = 9407\nv = 40\nv = 7016\nv = 30\n",
          .after = "[Characteristics/Integers]\ncHabitat = 9407\n\n[cSuitableObjects]\nv = 9407\nv = 40\nv = 7016\nv = "
                   "30\n"}},
    {.id = HalfPair,
     .code = "half-pair",
     .severity = Note,
     .text = "This 'v' line starts a pair that the section never finishes; its id %s is not used.",
     .explanation =
         {.title = "A pair that is never finished",
          .meaning = "A section ends, at the next header or at the end of the file, right after the first line of a v "
                     "pair, so "
                     "the id on that line has no value. The note names the id.",
          .why = "The v lines of a section are read two by two: an id, then its value. A header ends any pair, so an "
                 "id left on "
                 "its own is not counted. It often means that a line was lost or doubled further up, and that the ids "
                 "and values "
                 "below it were read in each other's places.",
          .fix = "Add the missing value line, or delete the line that has no partner; check that the lines above go "
                 "id, value, "
                 "id, value.",
          .before = "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\n\n[cSuitableObjects]\nv = 7016\nv = 30\n",
          .after = "[cCompatibleTerrain]\nv = 13\nv = 60\nv = 11\nv = 40\n\n[cSuitableObjects]\nv = 7016\nv = 30\n"}},
    {.id = JunkAfterNumber,
     .code = "junk-after-number",
     .severity = Note,
     .text = "The value %s is read as the number %r; the rest is not read.",
     .otherTexts = kJunkAfterNumberTexts,
     .fix = FixKind::CutJunk,
     .explanation =
         {.title = "Characters after a number",
          .meaning = "The value of a setting that the checker reads as a number, or as an id made of digits, begins "
                     "with a number "
                     "and goes on with other characters, as in 35% or 5204x. The note gives the number and says what "
                     "the checker "
                     "does with the value, which depends on the setting.",
          .why =
              "Where the checker counts with a value, it reads the number from its first characters and passes over "
              "the "
              "rest without a warning: 35% counts as 35, 2.5 as 2 and 1,000 as 1. That is all it does with the chances "
              "and "
              "preferences, cHabitat, cCaptivity, the rates, cOffspring and cReproductionChance. cAnimalDensity, "
              "cNumberAnimalsMin and cNumberAnimalsMax size the exhibit by their numbers, but the summary prints them "
              "as "
              "written, as in with 30% squares each. cFamily is tested as a number, 5200 or more, but cFamily, cGenus, "
              "cNameID and cPrefIconID are compared as text with the ids of the pair lines: 5204x is not the id 5204, "
              "so the "
              "pairs that give the animal's own kind its value, or list its preferred icon, no longer count as such. A "
              "cKeeperFoodType such as 3x is tested as the number 3, and printed as written when that number is not 0 "
              "to 5.",
          .fix = "Write the value as a whole number with nothing after it; a comment goes after a ';'.",
          .before = "[Characteristics/Integers]\ncFamily = 5204x\ncAnimalDensity = 30%\n",
          .after = "[Characteristics/Integers]\ncFamily = 5204\ncAnimalDensity = 30\n"}},
    {.id = ByteOrderMark,
     .code = "byte-order-mark",
     .severity = Note,
     .text = "The file starts with a UTF-8 byte order mark, which the checker reads as part of its first line.",
     .fix = FixKind::RemoveByteOrderMark,
     .explanation =
         {.title = "A byte order mark at the start of the file",
          .meaning = "The file begins with the three bytes of a UTF-8 byte order mark, which most editors do not show.",
          .why = "The checker reads the file as single-byte text and takes the mark as the first characters of the "
                 "first line. "
                 "When that line is a setting or a section header, it is not read: its key no longer matches.",
          .fix = "Save the file as plain text: ANSI, or UTF-8 without a byte order mark.",
          .before = "<EF BB BF>cBashStrength = 30\ncFamily = 5204\n",
          .after = "cBashStrength = 30\ncFamily = 5204\n"}},
    {.id = Utf16File,
     .code = "utf16-file",
     .severity = Note,
     .text = "The file is UTF-16 text; the checker reads only single-byte text.",
     .explanation =
         {.title = "The file is UTF-16 text",
          .meaning =
              "The file begins with a UTF-16 byte order mark: it was saved as Unicode text, with two bytes for each "
              "character.",
          .why =
              "The checker reads only single-byte text. In UTF-16 every other byte of plain text is a zero byte, which "
              "ends "
              "a line for the checker, so it reads nothing of the file as written: every setting and section counts as "
              "missing.",
          .fix = "Save the file as plain text: ANSI, or UTF-8 without a byte order mark.",
          .before = std::string_view(kUtf16Before.data(), kUtf16Before.size()),
          .after = "cFamily = 5204\n"}},
    {.id = RepeatedSetting,
     .code = "repeated-setting",
     .severity = Note,
     .text = "This %s is not used: the checker takes the %s of line %l, which has another value.",
     .explanation =
         {.title = "A setting written again with another value",
          .meaning =
              "A setting the checker keeps one value of is written on two or more lines with different values, and the "
              "checker uses another line's value than this one's. The note names the line it uses. cAnimalDensity and "
              "cNumberAnimalsMin draw warnings of their own instead.",
          .why =
              "The checker keeps one value of each such setting and passes over the others without a word, so the "
              "findings "
              "and the summary rest on one line while the file seems to say another thing. Which line counts depends "
              "on the "
              "setting: for most, such as cFamily, cGenus, cHabitat, cBashStrength, Type, the rates and the breeding "
              "settings, the last line, even one left empty; for cPrefIconID the first line with a value; for "
              "cTreePref, "
              "cRockPref and cElevationPref the last line with a value; for cKeeperFoodType the last line whose value "
              "begins "
              "with a digit. cIsClimber, cIsJumper and cClimbsCliffs are set by any line whose value is not 0, and a "
              "later 0 "
              "does not clear them. Values are compared as text, up to their eighth character.",
          .fix = "Keep one line of the setting, with the value you mean, and delete the others.",
          .before = "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\ncFamily = 5210\n",
          .after = "[Characteristics/Integers]\ncFamily = 5204\ncGenus = 6120\n"}},
    {.id = LongLine,
     .code = "long-line",
     .severity = Note,
     .text =
         "This line is longer than 199 characters: the checker cuts it into pieces of 199 and reads each piece as a "
         "line of its own; from the 200th character on it reads: %s",
     .explanation =
         {.title = "A line longer than 199 characters",
          .meaning = "A line has more than 199 characters, and the checker reads something from its 200th character "
                     "on. The note "
                     "quotes the beginning of what it reads there.",
          .why = "The checker reads a line 199 characters at a time, and takes each further piece for a line of its "
                 "own, which "
                 "may begin in the middle of a word. What a piece begins with decides what it does: a setting's name "
                 "is read as "
                 "that setting, so a piece that begins cFamily = 5 sets cFamily; a v is a pair line, and shifts the "
                 "pairs; a "
                 "'[' begins a section; other words are read as a key the checker does not know. A piece that begins "
                 "with ';' "
                 "after its blanks is passed over. The first piece ends at the 199th character: a cName is cut there, "
                 "and the "
                 "rest of a comment is no longer a comment.",
          .fix = "Keep every line to 199 characters or fewer: split a long comment into several lines that each begin "
                 "with ';', "
                 "and shorten a long name.",
          .before =
              "[1033]\ncName = Red Panda\n"
              "; Red pandas live in the mountain forests of the Himalayas, where they spend most of their time in the "
              "trees, eat bamboo leaves, fruit and eggs, and sleep curled up on a branch with their long ringed tails "
              "wrapped over their faces when it is cold.\n",
          .after =
              "[1033]\ncName = Red Panda\n"
              "; Red pandas live in the mountain forests of the Himalayas, where they spend most of their time in the "
              "trees,\n"
              "; eat bamboo leaves, fruit and eggs, and sleep curled up on a branch with their long ringed tails "
              "wrapped "
              "over\n"
              "; their faces when it is cold.\n"}},
    {.id = CarriageReturnLineEnds,
     .code = "carriage-return-line-ends",
     .severity = Note,
     .text =
         "This line holds line ends made of a carriage return alone, which the checker does not take for line ends: it "
         "reads all of it, up to the next line feed, as one line, cut into pieces of 199 characters.",
     .explanation =
         {.title = "Line ends of a carriage return alone",
          .meaning =
              "A line holds carriage returns with more text after them: the line ends of a file saved with old Mac "
              "line "
              "ends, or of lines pasted from one. Editors show them as lines of their own; the checker does not.",
          .why = "The checker ends a line only at a line feed. A carriage return is an ordinary character to it, but "
                 "for one "
                 "right at the end of a line, so it reads everything up to the next line feed as one line, in a file "
                 "of old "
                 "Mac line ends the whole file, cut into pieces of 199 characters. Of each piece only the first key is "
                 "read, "
                 "with the text after it as its value, and nearly every setting and section counts as missing.",
          .fix = "Save the file with Windows (CR LF) or Unix (LF) line ends; most editors let you choose them when you "
                 "save, or "
                 "in their status bar.",
          .before = "[Characteristics/Integers]<0D>cBashStrength = 30<0D>cFamily = 5204<0D>",
          .after = "[Characteristics/Integers]\ncBashStrength = 30\ncFamily = 5204\n"}},
};

// The length of kKinds is not written down; it follows from the number of rows, so a forgotten row
// or one too many would go unnoticed without this line. The check matters outside this table too:
// allFindingKinds returns a bare pointer, and kFindingKindCount is the count that goes with it.
// With a row too few, a loop up to that count would run past the end of the table. A new finding
// therefore needs its enumerator, the matching count and its row in the same change.
static_assert(std::size(kKinds) == kFindingKindCount);

// Compares each row's id with the row's position and so proves what findingKind takes for granted.
// It is constexpr so that the static_assert below can run it while compiling; at run time it costs
// nothing. The count check above cannot replace it: two rows that have changed places leave the
// count right, yet every lookup of either id would give the other's text, severity and fix. With
// both checks passed, the ids are exactly 0 up to the count less one, each once and in order.
constexpr bool kindsAreInIdOrder() {
  // The bound is the length of the table itself and not kFindingKindCount, so this function stays
  // inside the array whatever the count says. If the two numbers differ, the assertion above
  // reports that on its own.
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    // The cast turns the id into the number it has in the enum, the same conversion that
    // findingKind uses to index the table, so the check and the lookup cannot disagree. If the
    // rows of MissingBashStrength and MissingFamily changed places, position 2 would hold the id
    // numbered 3, and the function would return false there. A row copied without changing its id
    // fails in the same way, because one id cannot equal two positions.
    if (static_cast<std::size_t>(kKinds[i].id) != i) return false;
  }
  // Reached only when no row was out of place, which is the one case the assertion below accepts.
  // Since the first mismatch ends the function, a failed build says that the order is broken but
  // not which row broke it; comparing the rows with the enum from the top finds it.
  return true;
}
// A row put in the wrong place stops the build here, with the reason in the message. To add a
// finding in the middle of the enum, put its row at the same place in the table; adding it at the
// end of both leaves the numbers of the present ids as they are.
static_assert(kindsAreInIdOrder(), "findingKind looks a kind up by its id");

}  // namespace

// Takes the id's number as an index, so the lookup costs the same for every id and needs no
// search. That works only because the assertions above hold. The index is not tested at run time:
// an id made by a cast from a number, as a loop over all kinds makes it, must be less than
// kFindingKindCount. The reference is to a row of the constant table, so it stays good for the
// whole run of the program and callers need not copy the row.
const FindingKind& findingKind(FindingId id) { return kKinds[static_cast<std::size_t>(id)]; }

// Picks the wording of a finding: variant 0 is the row's own text, and variant n from 1 on is the
// n-th entry of its otherTexts. In this table only JunkAfterNumber sets otherTexts, with four
// entries, so the order of kJunkAfterNumberTexts fixes what each number means, and moving an entry
// there changes the text of findings that carry its number. The result still has its placeholders.
// One may occur twice, as %s does in the text of LcidSectionMissing, and %r and %l are not printf
// conversions, so the text is not a printf format.
std::string_view findingText(const FindingKind& kind, std::uint8_t variant) {
  // Both ends of the range are sorted out here, before the subtraction below. Without the test for
  // 0, that case would give index -1, which turns into a huge unsigned number. A variant above the
  // size falls back to the general text instead of reading past the list: for a junk-after-number
  // finding, 5 gives "The value %s is read as the number %r; the rest is not read." For a kind
  // whose otherTexts is empty, the second test catches each variant from 1 up, so it gets its
  // general text as well.
  if (variant == 0 || variant > kind.otherTexts.size()) return kind.text;
  // Variants count from 1 because 0 is taken by the row's own text, while the list counts from 0,
  // hence the step down by one. For JunkAfterNumber variant 1 gives the text about sizing the
  // exhibit, variant 3 gives index 2, the one about the family, and variant 4 gives index 3, the
  // last. The view points into a constant string literal, so it may be kept after the call.
  return kind.otherTexts[variant - 1];
}

// Gives the first row, for callers that want to go through all kinds. A pointer carries no length:
// the rows run from here to kFindingKindCount, a number the assertion on the table's size vouches
// for. They come in id order, so the row at offset i is the same one findingKind gives for the id
// numbered i, and a list made from them follows the order of the table. The rows are shared and
// constant, and the caller must not free them.
const FindingKind* allFindingKinds() { return kKinds; }

// Finds a row by its code, the hyphenated name such as "missing-family", and returns a null
// pointer when no row has it, so callers must test the result before using it. An unknown code is
// an ordinary outcome here, unlike in findingKind, which expects a valid id. The assertions on the
// table look at ids and not at codes: if two rows had the same code, the build would still pass
// and this function would find only the earlier one. A new row therefore needs a code that no
// other row has.
const FindingKind* findingKindByCode(std::string_view code) {
  // The rows are ordered by id and not by code, so a binary search is not possible and the scan
  // starts at the top each time. For a table of this size that is cheap; code that already holds
  // an id should still use findingKind, which goes straight to the row. The loop variable must
  // stay a reference: with a copy, the address returned below would be that of a local variable
  // that is gone when the function returns.
  for (const FindingKind& kind : kKinds) {
    // The comparison of two string_views covers the whole length, with capitals told apart. So
    // "missing-family" gives the fourth row, but "Missing-Family", "missing-family " with a blank
    // at its end and the bare beginning "missing" do not match it. The address returned is that of
    // the row in the table, the same object findingKind gives for that id, so two such pointers
    // can be compared to tell whether they mean the same kind.
    if (kind.code == code) return &kind;
  }
  // The scan has passed every row without a match. An empty code ends here too, as no row in the
  // table has an empty one.
  return nullptr;
}

// Gives the severity as one lower-case word without punctuation. The word stands alone, unlike the
// result of severityPrefix, which is made to stand at the front of a message and carries stars, a
// colon and a blank. The views are of string literals and stay good for the whole run.
std::string_view severityName(Severity severity) {
  // The switch has no default label, and names Note although nothing is done for it. With every
  // severity named, compilers that warn about enumerators missing from a switch can point at this
  // place when a severity is added; a default label would silence that warning, and the new
  // severity would pass for a note without a word.
  switch (severity) {
    case Error:
      return "error";
    case Warning:
      return "warning";
    // Note leaves the switch instead of returning, so that it shares the one return at the end.
    // That way the function has a value to return on every path, and the word "note" is written
    // only once.
    case Note:
      break;
  }
  // Serves Note, and also any value that is none of the three named above, such as a number cast
  // to Severity. Without a return here, such a value would run off the end of a function that must
  // return something, which is undefined behaviour in C++.
  return "note";
}

// Gives the words that messages of a severity begin with, the blank after the colon included. The
// texts in the table already hold them: each Error row's text starts with the first string below
// and each Warning row's with the second, while the texts of Note rows start with none. So
// printing this and then a row's text would show the prefix twice. Its length is what to skip to
// get the bare message: "***** Error: There is no cFamily setting." less the prefix leaves "There
// is no cFamily setting."
std::string_view severityPrefix(Severity severity) {
  // The cases are arranged as in severityName, and a severity added to the enum needs a place in
  // both. Here it also has to agree with how the new rows' texts begin.
  switch (severity) {
    case Error:
      // Five stars, one blank, the word with its colon, and one blank: 13 characters. The same
      // characters are written out in every Error row of the table and nothing in this code
      // compares the two, so a change to the wording here has to be made in those rows as well.
      return "***** Error: ";
    case Warning:
      // Three stars here and not five, but the longer word makes this prefix 13 characters long
      // too. The equal lengths are a coincidence of the wording: take the length from the returned
      // view for the severity at hand instead of writing 13 elsewhere.
      return "*** Warning: ";
    // Note has no words of its own in front of its messages: the text of such a row starts with
    // the message itself, as in "The file is UTF-16 text; the checker reads only single-byte
    // text."
    case Note:
      break;
  }
  // An empty view and not a missing value: its length is 0, so code that skips the prefix or puts
  // it in front works for notes without a case of its own. A value outside the three severities
  // gets the same result, in line with severityName, which calls it a note.
  return "";
}
