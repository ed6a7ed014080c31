-- Spiral galaxy
--
-- A black hole at the centre holds a disc of stars in orbit by Newtonian gravity alone: the ordinary downward pull is
-- switched off, and so is the air, so nothing but the hole's mass steers them. The stars are photons, which pass
-- through one another instead of colliding, and each is given the speed of a circular orbit. Two curved blue arms
-- wind out of a golden bulge; the inner stars go round faster than the outer ones, so the arms wind up as it plays,
-- and whatever strays too close to the middle is swallowed or flung out.

math.randomseed(1977) -- the same sky every time

local CX, CY = 306, 192 -- the centre of the field

local PHOT = elem.DEFAULT_QX_PHOT
local HOLE = elem.DEFAULT_QX_NBHL

-- A black hole's `tmp` is its mass in thousandths. With this mass, a star at r pixels needs about sqrt(160 / r)
-- pixels a frame to stay on its orbit: near the middle a star goes round in two seconds, at the rim in twenty.
local HOLE_MASS = 15000
local ORBIT_CONSTANT = 160

-- Light is a set of 30 wavelengths, one bit each, from blue (bit 0) to red (bit 29); a star's colour is its set.
local WHITE = 0x3FFFFFFF
local BLUE = 0x000007FF   -- the shortest eleven: a deep blue
local GOLD = 0x3FFFF000   -- the longer two thirds: a warm yellow
local PINK = 0x3F00001F   -- red and a touch of blue, for the glowing clouds along the arms

-- Places a star of the given colour at (x, y), moving anticlockwise on a circular orbit around the centre.
local function star(x, y, colour)
    x, y = math.floor(x + 0.5), math.floor(y + 0.5)
    if x < 8 or x > 603 or y < 8 or y > 375 then
        return
    end
    local dx, dy = x - CX, y - CY
    local r = math.sqrt(dx * dx + dy * dy)
    if r < 6 then
        return
    end
    local i = sim.partCreate(-1, x, y, PHOT)
    if i < 0 then
        return
    end
    sim.partProperty(i, "ctype", colour)
    -- A photon's life counts down to 0, and it goes out there; one that starts at 0 counts past it and shines on.
    sim.partProperty(i, "life", 0)
    local speed = math.sqrt(ORBIT_CONSTANT / r)
    -- Tangent to the circle, turning anticlockwise on screen (y grows downwards).
    sim.partProperty(i, "vx", dy / r * speed)
    sim.partProperty(i, "vy", -dx / r * speed)
end

-- A normally distributed number, for the scatter of the stars about an arm.
local function gaussian()
    local u, v = math.random(), math.random()
    return math.sqrt(-2 * math.log(u + 1e-9)) * math.cos(2 * math.pi * v)
end

-- One logarithmic spiral arm starting at angle `start`, `count` stars spread along radii from 15 to 175 pixels.
local PITCH = 0.32 -- how quickly the arm opens outwards
local function arm(start, count)
    for n = 1, count do
        local t = math.random()
        local r = 15 * math.exp(t * math.log(175 / 15))
        local angle = start + math.log(r / 15) / PITCH
        local spread = 2 + r * 0.05 -- arms grow wider further out
        local x = CX + r * math.cos(angle) + gaussian() * spread
        local y = CY - r * math.sin(angle) + gaussian() * spread
        local colour, pick = BLUE, math.random()
        if r < 40 then
            colour = GOLD -- old yellow stars near the middle
        elseif pick < 0.06 then
            colour = PINK
        elseif pick < 0.4 then
            colour = WHITE -- young hot stars among the blue
        end
        star(x, y, colour)
    end
end

-- The dense round middle of the galaxy.
local function bulge(count, radius)
    for n = 1, count do
        local r = math.abs(gaussian()) * radius + 6
        local angle = math.random() * 2 * math.pi
        star(CX + r * math.cos(angle), CY + r * math.sin(angle), r < 12 and WHITE or GOLD)
    end
end

-- A thin sprinkling between the arms, so the disc is not empty there.
local function disc(count, radius)
    for n = 1, count do
        local r = math.sqrt(math.random()) * radius
        local angle = math.random() * 2 * math.pi
        star(CX + r * math.cos(angle), CY + r * math.sin(angle), WHITE)
    end
end

local function blackHole()
    local i = sim.partCreate(-1, CX, CY, HOLE)
    sim.partProperty(i, "tmp", HOLE_MASS)
end

sim.gravityMode(1)       -- no downward pull: only the hole's mass
sim.airMode(3)           -- no air to drag the stars about
kso.newtonian_gravity(1)

blackHole()
bulge(700, 16)
arm(0, 1800)
arm(math.pi, 1800)
disc(400, 175)
