#pragma once

class QLineEdit;
class QListWidget;

namespace miv::qt {

// Once grading has shown the verdict box, the chosen pair under review is named with its verdict
// for assistive tools ("Божур Aconitum, НЕ"): a screen reader says it as the learner moves through
// the chosen pairs, with no trip to the verdict box. What the list shows does not change.
void namePairsWithVerdicts(QListWidget* pairs, QLineEdit* verdictBox);

}  // namespace miv::qt
