      PROGRAM P
      X = 1 +
   10&2
      END
