/*
 * Both arrows lead to Zaehlen, which keeps the number within the range and emits Geaendert when it
 * has really changed.
 */
#include "app/qt/aufabpfeile.h"

#include <algorithm>

namespace velmora {

// Needs minimum <= maximum; std::clamp is undefined otherwise.
AufAbPfeile::AufAbPfeile(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(std::clamp(position, minimum, maximum)) {
  for (QToolButton* pfeil : {&auf_, &ab_}) {
    pfeil->setFocusPolicy(Qt::NoFocus);
    // A held arrow repeats clicked, so the number keeps stepping.
    pfeil->setAutoRepeat(true);
  }
  auf_.setObjectName(QStringLiteral("Auf"));
  ab_.setObjectName(QStringLiteral("Ab"));
  auf_.setArrowType(Qt::UpArrow);
  ab_.setArrowType(Qt::DownArrow);
  connect(&auf_, &QToolButton::clicked, this, [this] { Zaehlen(+1); });
  connect(&ab_, &QToolButton::clicked, this, [this] { Zaehlen(-1); });
}

void AufAbPfeile::PositionSetzen(int position) { position_ = std::clamp(position, minimum_, maximum_); }

void AufAbPfeile::Loslassen() {
  auf_.setDown(false);
  ab_.setDown(false);
}

void AufAbPfeile::resizeEvent(QResizeEvent*) {
  // An odd height gives the lower arrow the spare pixel: 21 splits into 10 and 11.
  const int oben = height() / 2;
  auf_.setGeometry(0, 0, width(), oben);
  ab_.setGeometry(0, oben, width(), height() - oben);
}

void AufAbPfeile::Zaehlen(int richtung) {
  const int neu = std::clamp(position_ + richtung, minimum_, maximum_);
  if (neu == position_) return;
  // Stored before the signal, so a slot reading Position() gets the new number.
  position_ = neu;
  emit Geaendert(position_);
}

}  // namespace velmora
