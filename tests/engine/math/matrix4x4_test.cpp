/*
 * Checks 4x4 transforms by comparing them with the same work done through vectors and quaternions,
 * then follows points through the camera path. That path goes from world to camera space with
 * WorldToCamera, then through a projection to the viewport. Camera space looks down negative z,
 * while viewport z is the positive distance in front of the camera.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/math_assertions.h"

namespace engine {
namespace {

using testing_support::VectorNear;

// Compares element by element with an absolute tolerance, so large entries get no extra allowance.
bool MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (std::abs(a(row, column) - b(row, column)) > tolerance) return false;
    }
  }
  return true;
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  const Vector3 translation(5, -2, 7);
  const Quaternion rotation = Quaternion::Euler(20, 130, -40);
  const Vector3 scale(2, 0.5f, 3);
  const Matrix4x4 trs = Matrix4x4::TRS(translation, rotation, scale);
  const Vector3 point(1, 2, 3);

  // Scale comes first: (1, 2, 3) becomes (2, 1, 9) before it is rotated and moved.
  EXPECT_TRUE(VectorNear(trs.MultiplyPoint3x4(point), translation + rotation * Vector3::Scale(scale, point), 1e-4f));
  // An affine matrix leaves w at 1, so the general version must agree with the 3x4 one.
  EXPECT_TRUE(VectorNear(trs.MultiplyPoint(point), trs.MultiplyPoint3x4(point), 1e-4f));
  // Directions take scale and rotation but no translation.
  EXPECT_TRUE(VectorNear(trs.MultiplyVector(point), rotation * Vector3::Scale(scale, point), 1e-4f));
  EXPECT_EQ(trs.GetPosition(), translation);
  EXPECT_TRUE(MatrixNear(trs, Matrix4x4::Translate(translation) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale),
                         1e-5f));
}

TEST(Matrix4x4, InverseUndoesTheTransformAndSingularGivesZero) {
  const Matrix4x4 trs = Matrix4x4::TRS({5, -2, 7}, Quaternion::Euler(20, 130, -40), {2, 0.5f, 3});
  EXPECT_TRUE(MatrixNear(trs * trs.Inverse(), Matrix4x4::Identity(), 1e-5f));
  EXPECT_TRUE(VectorNear(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4({1, 2, 3})), {1, 2, 3}, 1e-4f));
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 2 *
  // 0.5 * 3 = 3.
  EXPECT_NEAR(trs.Determinant(), 3.0f, 1e-4f);
  // Flattening y makes the determinant 0; the answer is the zero matrix, not infinities or NaN.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Identity().Transpose(), Matrix4x4::Identity());
  EXPECT_EQ(trs.Transpose().GetRow(3), trs.GetColumn(3));
}

TEST(Matrix4x4, PerspectiveProjectsWorldPointsToTheCameraViewport) {
  const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
  // Half of the 60 degree vertical field of view. The tangent is about 0.577, so 10 units away the
  // top edge is about 5.77 up and the right edge 16/9 of that across.
  const float halfHeight = std::tan(30.0f * 3.14159265f / 180.0f);  // at distance 1

  struct Case {
    const char* what;
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    Vector3 world;
    // x and y run from 0 at the bottom left to 1 at the top right; z is the distance ahead,
    // negative behind the camera.
    Vector3 viewport;
  };
  const Case cases[] = {
      {"centre", {0, 0, -10}, Quaternion::Identity(), {0, 0, 0}, {0.5f, 0.5f, 10}},
      {"top edge", {0, 0, -10}, Quaternion::Identity(), {0, 10 * halfHeight, 0}, {0.5f, 1.0f, 10}},
      {"right edge", {0, 0, -10}, Quaternion::Identity(), {10 * halfHeight * 16 / 9, 0, 0}, {1.0f, 0.5f, 10}},
      {"bottom left corner", {0, 0, 0}, Quaternion::Identity(), {-2 * halfHeight * 16 / 9, -2 * halfHeight, 2},
       {0, 0, 2}},
      // Facing +x, the world's +z lies on the camera's left.
      {"turned right, centre", {0, 0, 0}, Quaternion::Euler(0, 90, 0), {5, 0, 0}, {0.5f, 0.5f, 5}},
      {"turned right, left edge", {0, 0, 0}, Quaternion::Euler(0, 90, 0), {5, 0, 5 * halfHeight * 16 / 9},
       {0, 0.5f, 5}},
      {"behind the camera", {0, 0, 0}, Quaternion::Identity(), {0, 0, -4}, {0.5f, 0.5f, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Matrix4x4 view = Matrix4x4::WorldToCamera(c.cameraPosition, c.cameraRotation);
    EXPECT_TRUE(VectorNear(Matrix4x4::ViewportPoint(projection, view.MultiplyPoint3x4(c.world)), c.viewport, 1e-4f));
  }

  // Near and far planes land on the ends of the clip range.
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, -1000.0f}).z, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(0, 200, 0, 100, 0.1f, 10);
  // The near distance 0.1 is passed as z = -0.1 and lands on -1; the far corner lands on 1.
  EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({0, 0, -0.1f}), {-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(VectorNear(ortho.MultiplyPoint({200, 100, -10}), {1, 1, 1}, 1e-5f));
}

}  // namespace
}  // namespace engine
