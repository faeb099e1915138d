-- French working days under a rules text (jours-ouvrables-regles(7)); the
-- empty text is the default rules, Monday to Saturday less ten holidays.
\echo Use "CREATE EXTENSION jours_ouvrables" to load this file. \quit

-- Working days from debut to fin, both included; 0 when fin precedes debut.
CREATE FUNCTION jours_ouvres(debut date, fin date, regles text DEFAULT '')
RETURNS integer
AS 'MODULE_PATHNAME', 'jours_ouvres'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The date n working days after date (not counted), before it when n < 0.
CREATE FUNCTION echeance(n integer, date date, regles text DEFAULT '')
RETURNS date
AS 'MODULE_PATHNAME', 'echeance'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE FUNCTION est_travaille(date date, regles text DEFAULT '')
RETURNS boolean
AS 'MODULE_PATHNAME', 'est_travaille'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

-- The holidays of a year, in date order.
CREATE FUNCTION feries(annee integer, regles text DEFAULT '')
RETURNS TABLE("date" date, cle text, nom text)
AS 'MODULE_PATHNAME', 'feries'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE
ROWS 16;
