-- The database's position function: where a part first occurs inside a text
-- (from 1), 0 when it does not occur; an empty or null part occurs nowhere.
SET TERM ^ ;

CREATE OR ALTER FUNCTION UDF_POS (PARTE VARCHAR(8191), TEXTO VARCHAR(8191)) RETURNS INTEGER
AS
BEGIN
  IF (PARTE IS NULL OR TEXTO IS NULL OR PARTE = '') THEN
    RETURN 0;
  RETURN POSITION(PARTE IN TEXTO);
END^

SET TERM ; ^
