attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
// The same place in the second frame, on the same texture, and how much of that frame shows.
attribute vec2 a_otherTexCoord;
attribute float a_otherShare;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec2 v_otherTexCoord;
varying float v_otherShare;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_otherTexCoord = a_otherTexCoord;
    v_otherShare = a_otherShare;
    v_color = a_color;
}
