// The viewpoint of the 3D view: eye, look point and opening angle, with smooth moves, orbit drag and zoom.
#pragma once

#include "TavikData.h"

#include <cstdint>

class tCamera {
  public:
    tCamera() = default;

    // Vertical opening angle in degrees.
    int32_t ViewAngle = 45;

    // Advances the smooth eye move, then the smooth look-point move, by one frame.
    void Update();

    // Smooth: the eye glides to Position over the next 15 updates. Otherwise it jumps there at once and a
    // running glide carries on.
    void SetPosition(const tVector3f& Position, bool Smooth);
    tVector3f GetPosition() const { return {Posx, Posy, Posz}; }
    void SetLookPosition(const tVector3f& Position, bool Smooth);
    tVector3f GetLookPosition() const { return {LookPosx, LookPosy, LookPosz}; }

    // The stereo eyes, shifted sideways (horizontally, across the line of sight) by half the eye distance.
    tVector3f GetPositionLeftEye(Single EyeDistance) const;
    tVector3f GetPositionRightEye(Single EyeDistance) const;
    tVector3f GetLookPositionLeftEye(Single EyeDistance) const;
    tVector3f GetLookPositionRightEye(Single EyeDistance) const;

    void SavePosition() { SavedPosition = GetPosition(); }
    void RestorePosition(bool smooth) { SetPosition(SavedPosition, smooth); }
    void SaveLookPosition() { SavedLookPosition = GetLookPosition(); }
    void RestoreLookPosition(bool smooth) { SetLookPosition(SavedLookPosition, smooth); }
    tVector3f GetSavedPosition() const { return SavedPosition; }
    tVector3f GetSavedLookPosition() const { return SavedLookPosition; }

    // Moves the eye along the line of sight; positive values move away from the look point. The eye never
    // comes within 5 units of the look point in all three coordinates.
    void ZoomCamera(int32_t value);

    void StartManualRotation(int ScreenX, int ScreenY);
    // Called on every mouse move; orbits the eye about the look point while a drag is in progress.
    void ManualRotation(int ScreenX, int ScreenY);
    void StopManualRotation() { ManualRotationInProgress = false; }
    // True while the drag has stayed within 5 pixels of its start in both directions.
    bool PickingAfterRotationAllowed() const;

    bool IsPositionMoveInProgress() const { return NewPosInProgress; }
    bool IsLookPositionMoveInProgress() const { return NewLookPosInProgress; }
    bool IsManualRotationInProgress() const { return ManualRotationInProgress; }

  private:
    Single Posx = 94, Posy = 40, Posz = 61;
    bool InitNewPos = false;
    bool NewPosInProgress = false;
    Single NewPosx = 0, NewPosy = 0, NewPosz = 0;
    Single NewPosStepdx = 0, NewPosStepdy = 0, NewPosStepdz = 0;
    tVector3f SavedPosition{94, 40, 61};
    Single LookPosx = 0, LookPosy = 0, LookPosz = 0;
    bool InitNewLookPos = false;
    bool NewLookPosInProgress = false;
    Single NewLookPosx = 0, NewLookPosy = 0, NewLookPosz = 0;
    Single NewLookPosStepdx = 0, NewLookPosStepdy = 0, NewLookPosStepdz = 0;
    tVector3f SavedLookPosition{0, 0, 0};
    bool ManualRotationInProgress = false;
    int ManualRotationStartScreenX = 0, ManualRotationStartScreenY = 0;
    int ManualRotationCurrentScreenX = 0, ManualRotationCurrentScreenY = 0;

    tVector3f StereoOffset(Single EyeDistance) const;
};
