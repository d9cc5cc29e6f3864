// The project file: the stored members of the application object in one fixed order (items 1 to
// 298, format version 7), and the read-only old format with its conversion. One item list serves
// the writer, the readers and anything else that walks the stored members.
//
// Reading never changes the application object: the values are collected in a ProjectFileImage,
// every count, mode and index among them is checked against the table it drives, and only a
// complete, sound file is taken over (ProjectFileImage::TakeOver).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "AfxTypes.h"
#include "CString.h"
#include "app/ProjectMembers.h"

class CArchive;
class COmvikApp;

// Everything below works on the application object or on a bare ProjectMembers.

// The format version every save writes.
constexpr int PROJECT_FILE_VERSION = 7;

// Items of the current format by number; the head (items 1 to 3) is the writer's and the
// reader's own.
constexpr int PROJECT_ITEM_FIRST_BODY = 4;
constexpr int PROJECT_ITEM_LAST_UNCONDITIONAL = 295;
constexpr int PROJECT_ITEM_LAST = 298;

// What an item list does with each value, in file order.
class ProjectItemVisitor {
 public:
  virtual ~ProjectItemVisitor() = default;
  virtual void Int(int& member) = 0;
  virtual void Colour(COLORREF& member) = 0;
  virtual void Real(double& member) = 0;
  // `count` reals in file order, each `step` elements after the one before (an array, or a
  // column of a two-dimensional one): one Real each unless a visitor takes them at once.
  virtual void Reals(double* first, size_t count, std::ptrdiff_t step) {
    for (size_t k = 0; k < count; ++k) Real(first[static_cast<std::ptrdiff_t>(k) * step]);
  }
  // `count` points in file order, the x and then the y of each: two Reals each unless a visitor
  // takes them at once.
  virtual void RealPairs(double* x, double* y, size_t count) {
    for (size_t k = 0; k < count; ++k) {
      Real(x[k]);
      Real(y[k]);
    }
  }
  virtual void Text(CString& member) = 0;
  // A soil property that a read also copies into the soil-layer pages' working copy.
  virtual void RealCopied(double& member, double& copy) = 0;
  virtual void TextCopied(CString& member, CString& copy) = 0;
  // A value that no member keeps (reserved items, dropped old values, versions): written as
  // given; a read returns what the file holds.
  virtual int FixedInt(int written) = 0;
  virtual double FixedReal(double written) = 0;
  virtual void FixedText() = 0;
  // A member that a read sets to a value of its own after the items (old-format rules).
  virtual void Assign(int& member, int value) = 0;
};

// Visits items `first` to `last` of the current format (within 4 to 298) of `app`.
void VisitProjectItems(ProjectItemVisitor& visitor, COmvikApp& app, int first, int last);
void VisitProjectItems(ProjectItemVisitor& visitor, ProjectMembers& project, int first, int last);
// Visits the old format after its version (segments 2 to 62) for an old file of `oldVersion`.
void VisitOldFormatSegments(ProjectItemVisitor& visitor, COmvikApp& app, int oldVersion);
void VisitOldFormatSegments(ProjectItemVisitor& visitor, ProjectMembers& project, int oldVersion);

// The values of a project file that was read, not yet in the application object. Each value is
// bound to the member it is for; the last value given for a member wins.
class ProjectFileImage {
 public:
  ProjectFileImage();
  void Stage(int& member, int value);
  void Stage(COLORREF& member, COLORREF value);
  void Stage(double& member, double value);
  // `count` reals each `step` elements after `first`, and their values in that order.
  void StageReals(double* first, size_t count, std::ptrdiff_t step, const double* values);
  void Stage(CString& member, CString value);
  // The value the member will hold after TakeOver: the staged one, else its present value.
  int ValueOf(const int& member) const;
  double ValueOf(const double& member) const;
  size_t Count() const { return m_ints.size() + m_colours.size() + m_realValues.size() + m_texts.size(); }
  // Writes every staged value into its member.
  void TakeOver() const;
  // Stages nothing any more, and keeps its room for the next file read into it.
  void Clear();

 private:
  // Reals come in array order (some 20,000 of them), so they are staged as runs of members an
  // equal step apart, with their values in one list.
  struct RealRun {
    double* first;
    std::ptrdiff_t step;
    size_t count;
  };

  std::vector<std::pair<int*, int>> m_ints;
  // The staged ints by member, for ValueOf: built when first asked, the last value of each.
  mutable std::vector<std::pair<const int*, int>> m_intIndex;
  std::vector<std::pair<COLORREF*, COLORREF>> m_colours;
  std::vector<RealRun> m_realRuns;
  std::vector<double> m_realValues;
  std::vector<std::pair<CString*, CString>> m_texts;
};

// Writes items 1 to 298 of `app` (version 7).
void WriteProjectFile(CArchive& ar, COmvikApp& app);
void WriteProjectFile(CArchive& ar, ProjectMembers& project);
// Reads a current-format file for `app`. Throws CArchiveException: endOfFile for a short file,
// badSchema for a version above 7, badIndex for a count, mode or index outside its table,
// genericException for a string length that does not fit; CFileException for the file system.
ProjectFileImage ReadProjectFile(CArchive& ar, COmvikApp& app);
ProjectFileImage ReadProjectFile(CArchive& ar, ProjectMembers& project);
// Reads an old-format file for `app`, with the same failures.
ProjectFileImage ReadOldProjectFile(CArchive& ar, COmvikApp& app);
ProjectFileImage ReadOldProjectFile(CArchive& ar, ProjectMembers& project);
// The same reads into `image`, cleared first: one who reads many files keeps one image's room.
void ReadProjectFile(CArchive& ar, ProjectMembers& project, ProjectFileImage& image);
void ReadOldProjectFile(CArchive& ar, ProjectMembers& project, ProjectFileImage& image);

// Every member group of the project, copied whole: to put the project back exactly as it was.
void CopyProjectMembers(const COmvikApp& app, ProjectMembers& project);
void CopyProjectMembers(const ProjectMembers& project, COmvikApp& app);
// Throws CArchiveException::badIndex when a count, mode or index that `image` would give `app`
// lies outside the table it drives.
void CheckProjectTables(const ProjectFileImage& image, const COmvikApp& app);
void CheckProjectTables(const ProjectFileImage& image, const ProjectMembers& project);
