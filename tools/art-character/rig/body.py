# Pose geometry shared by every character: where the head, torso, arms and legs of one frame
# sit in the 120 x 200 design box (feet on y = 194, centred on x = 60).
import math

CX = 60.0
FEET_Y = 194.0
HIP_Y = 172.0
TORSO_TOP = 122.0
HEAD_Y = 86.0
ARM_LEN = 30.0


class Body:
    """Anchor points of one pose; parts read these instead of fixed numbers."""

    def __init__(self, look, pose):
        self.look = look
        self.pose = pose
        dx = pose.get("dx", 0.0)
        bob = pose.get("bob", 0.0)
        self.cx = CX + dx
        self.feet_y = FEET_Y
        self.hip_y = HIP_Y
        head = look.get("head_size", (38.0, 35.0))
        self.hrx, self.hry = head
        self.hx = self.cx + pose.get("head_dx", 0.0)
        self.hy = HEAD_Y + look.get("head_dy", 0.0) + bob + pose.get("head_drop", 0.0)
        self.tilt = pose.get("tilt", 0.0)
        tw = look.get("torso_w", 1.0)
        self.torso_top = TORSO_TOP + bob
        self.torso_bottom = 176.0
        self.torso_half_top = 19.0 * tw
        self.torso_half_bottom = 23.0 * tw
        self.arm_r = look.get("arm_r", 5.5)
        self.hand_r = look.get("hand_r", 6.0)
        self.leg_r = look.get("leg_r", 5.5)
        self._place_arms(pose)
        self._place_legs(pose)

    def _place_arms(self, pose):
        sy = self.torso_top + 12
        sx = self.torso_half_top - 2
        self.shoulders = ((self.cx - sx, sy), (self.cx + sx, sy))
        arms = pose.get("arms", (10, 10))
        self.hands = tuple(self._hand(i, arm) for i, arm in enumerate(arms))

    def _hand(self, side, arm):
        sx, sy = self.shoulders[side]
        sign = -1 if side == 0 else 1
        if arm == "cheek":
            return (self.hx + sign * (self.hrx - 6), self.hy + self.hry * 0.45)
        if arm == "hip":
            return (self.cx + sign * (self.torso_half_bottom + 4), self.torso_top + 30)
        length = ARM_LEN * self.look.get("arm_len", 1.0)
        ang = math.radians(arm)
        return (sx + sign * math.sin(ang) * length, sy + math.cos(ang) * length)

    def _place_legs(self, pose):
        spread = pose.get("legs", 0.0)
        hips = ((self.cx - 9, self.hip_y), (self.cx + 9, self.hip_y))
        self.hips = hips
        self.feet = ((CX - 9 - spread, FEET_Y - 4), (CX + 9 + spread, FEET_Y - 4))

    # Face anchors, relative to the head.
    def eye_points(self):
        gap = self.look.get("eye_gap", 13.0)
        ey = self.hy + self.look.get("eye_dy", 3.0)
        return ((self.hx - gap, ey), (self.hx + gap, ey))

    def mouth_point(self):
        return (self.hx, self.hy + self.look.get("mouth_dy", 17.0))
