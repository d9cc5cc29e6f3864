/*
 * Copies the project's input values out of the application object and back by sending a visitor
 * through the project file's item list. Taking and restoring share one visitor template: the first
 * walk appends each member to a vector of its type, and the second writes the vectors back by
 * position. KeepProjectUnlessConfirmed wraps a dialog between the two.
 */
#include "app/InputSnapshot.h"

#include <cstddef>
#include <type_traits>

#include "app/OmvikApp.h"
#include "app/ProjectFile.h"

namespace {

// Both directions visit the same items in the same order, so the values need no names.
template <bool Restoring>
class SnapshotVisitor final : public ProjectItemVisitor {
 public:
  // Const while restoring, because Restore is const and leaves the snapshot intact.
  template <class T>
  using Values = std::conditional_t<Restoring, const std::vector<T>, std::vector<T>>;

  SnapshotVisitor(Values<int>& ints, Values<COLORREF>& colours, Values<double>& reals, Values<CString>& texts)
      : m_ints(ints), m_colours(colours), m_reals(reals), m_texts(texts) {}

  void Int(int& member) override { Take(m_ints, m_int, member); }
  void Colour(COLORREF& member) override { Take(m_colours, m_colour, member); }
  void Real(double& member) override { Take(m_reals, m_real, member); }
  // The signed index lets step be negative; a count of 3 with step 10 takes first[0], first[10]
  // and first[20].
  void Reals(double* first, size_t count, std::ptrdiff_t step) override {
    for (size_t k = 0; k < count; ++k) Take(m_reals, m_real, first[static_cast<std::ptrdiff_t>(k) * step]);
  }
  void Text(CString& member) override { Take(m_texts, m_text, member); }
  // Member and copy take a slot each, so a copy that differed from its member comes back as it
  // was.
  void RealCopied(double& member, double& copy) override {
    Real(member);
    Real(copy);
  }
  void TextCopied(CString& member, CString& copy) override {
    Text(member);
    Text(copy);
  }
  // Fixed items take no slot; the walk gets its own value back.
  int FixedInt(int written) override { return written; }
  double FixedReal(double written) override { return written; }
  void FixedText() override {}
  void Assign(int&, int) override {}

 private:
  template <class T>
  static void Take(Values<T>& values, size_t& next, T& member) {
    if constexpr (Restoring) {
      // Relies on the restoring walk asking for no more values of a type than were taken.
      member = values[next++];
    } else {
      values.push_back(member);
    }
  }

  Values<int>& m_ints;
  Values<COLORREF>& m_colours;
  Values<double>& m_reals;
  Values<CString>& m_texts;
  // Read positions, used only when restoring; they start at zero, so each walk needs a new
  // visitor.
  size_t m_int = 0, m_colour = 0, m_real = 0, m_text = 0;
};

// The item of the show-again answers: the user's choice about notices, not input, so a Cancel
// keeps an answer given on the way.
constexpr int kShowAgainAnswersItem = 8;

// Constructor and Restore both walk through here, which keeps their ranges identical: up to item
// 7, then from item 9.
void VisitInputItems(ProjectItemVisitor& visitor, COmvikApp& app) {
  VisitProjectItems(visitor, app, PROJECT_ITEM_FIRST_BODY, kShowAgainAnswersItem - 1);
  VisitProjectItems(visitor, app, kShowAgainAnswersItem + 1, PROJECT_ITEM_LAST);
}

}  // namespace

ProjectInputSnapshot::ProjectInputSnapshot(COmvikApp& app) {
  SnapshotVisitor<false> take(m_ints, m_colours, m_reals, m_texts);
  VisitInputItems(take, app);
}

void ProjectInputSnapshot::Restore(COmvikApp& app) const {
  SnapshotVisitor<true> put(m_ints, m_colours, m_reals, m_texts);
  VisitInputItems(put, app);
}

INT_PTR KeepProjectUnlessConfirmed(COmvikApp& app, const std::function<INT_PTR()>& open) {
  const ProjectInputSnapshot before(app);
  const INT_PTR result = open();
  if (result != IDOK) before.Restore(app);
  return result;
}
