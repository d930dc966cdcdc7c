-- Search functions of the registry windows: upper case and the folding of the
-- 28 accented letters, applied to the column side of a search.
SET TERM ^ ;

CREATE FUNCTION UDF_ANSIUPPER (TEXTO VARCHAR(8191)) RETURNS VARCHAR(8191)
AS
BEGIN
  TEXTO = UPPER(TEXTO);
  TEXTO = REPLACE(TEXTO, 'à', 'À');
  TEXTO = REPLACE(TEXTO, 'â', 'Â');
  TEXTO = REPLACE(TEXTO, 'ê', 'Ê');
  TEXTO = REPLACE(TEXTO, 'ô', 'Ô');
  TEXTO = REPLACE(TEXTO, 'û', 'Û');
  TEXTO = REPLACE(TEXTO, 'ã', 'Ã');
  TEXTO = REPLACE(TEXTO, 'õ', 'Õ');
  TEXTO = REPLACE(TEXTO, 'á', 'Á');
  TEXTO = REPLACE(TEXTO, 'é', 'É');
  TEXTO = REPLACE(TEXTO, 'í', 'Í');
  TEXTO = REPLACE(TEXTO, 'ó', 'Ó');
  TEXTO = REPLACE(TEXTO, 'ú', 'Ú');
  TEXTO = REPLACE(TEXTO, 'ç', 'Ç');
  TEXTO = REPLACE(TEXTO, 'ü', 'Ü');
  RETURN TEXTO;
END^

CREATE FUNCTION UDF_COLLATEBR (TEXTO VARCHAR(8191)) RETURNS VARCHAR(8191)
AS
BEGIN
  TEXTO = REPLACE(TEXTO, 'à', 'a');
  TEXTO = REPLACE(TEXTO, 'â', 'a');
  TEXTO = REPLACE(TEXTO, 'ê', 'e');
  TEXTO = REPLACE(TEXTO, 'ô', 'o');
  TEXTO = REPLACE(TEXTO, 'û', 'u');
  TEXTO = REPLACE(TEXTO, 'ã', 'a');
  TEXTO = REPLACE(TEXTO, 'õ', 'o');
  TEXTO = REPLACE(TEXTO, 'á', 'a');
  TEXTO = REPLACE(TEXTO, 'é', 'e');
  TEXTO = REPLACE(TEXTO, 'í', 'i');
  TEXTO = REPLACE(TEXTO, 'ó', 'o');
  TEXTO = REPLACE(TEXTO, 'ú', 'u');
  TEXTO = REPLACE(TEXTO, 'ç', 'c');
  TEXTO = REPLACE(TEXTO, 'ü', 'u');
  TEXTO = REPLACE(TEXTO, 'À', 'A');
  TEXTO = REPLACE(TEXTO, 'Â', 'A');
  TEXTO = REPLACE(TEXTO, 'Ê', 'E');
  TEXTO = REPLACE(TEXTO, 'Ô', 'O');
  TEXTO = REPLACE(TEXTO, 'Û', 'U');
  TEXTO = REPLACE(TEXTO, 'Ã', 'A');
  TEXTO = REPLACE(TEXTO, 'Õ', 'O');
  TEXTO = REPLACE(TEXTO, 'Á', 'A');
  TEXTO = REPLACE(TEXTO, 'É', 'E');
  TEXTO = REPLACE(TEXTO, 'Í', 'I');
  TEXTO = REPLACE(TEXTO, 'Ó', 'O');
  TEXTO = REPLACE(TEXTO, 'Ú', 'U');
  TEXTO = REPLACE(TEXTO, 'Ç', 'C');
  TEXTO = REPLACE(TEXTO, 'Ü', 'U');
  RETURN TEXTO;
END^

SET TERM ; ^
