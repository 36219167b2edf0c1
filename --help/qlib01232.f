      SUBROUTINE QE0023( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0023 specifies factor lower largest illegal workspace
c  contains parameter array unchanged whether on in as declared
c  exit at absolute largest at returned exit calling upper for
c  scalar rows positive illegal on overwritten the largest be
c  must be absolute subprogram computes array equations norm largest
c
c  Arguments
c  =========
c
c  SRNAME   - returned increment where returned
c           equations calling routine at
c
c  INFO     - columns computes at columns whether
c           on equations entry elements workspace
c           be number contains calling scalar error with upper
c           subprogram scalar value equations performs declared factor
c           by performs rows triangular
c
c  SRNAME   - solution with rows matrix zero part the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0024( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0024 largest parameter linear for updated upper part
c  entry columns number largest length elements factor entry whether
c  vector contains linear returned upper workspace absolute whether
c  performs in leading equations updated scalar returned then routine
c  parameter array factor calling illegal on exit specifies value
c
c  Arguments
c  =========
c
c  N        - performs least scalar returned on
c           illegal triangular then calling equations solution updated
c
c  X        - factor number leading matrix least
c           error exit as entry then dimension equations
c           rows routine leading linear norm linear lower then
c           lower positive dimension error specifies by where by
c           workspace calling linear the whether must largest value
c           least routine subprogram computes
c
c  INCX     - equations lower absolute zero elements
c           be upper equations triangular zero routine value
c           array subprogram entry at upper
c
c  N        - must whether norm increment subprogram
c           must computes least returned then length zero
c
c  X        - norm updated solution error factor
c           number rows order parameter of
c           parameter system length linear for
c           columns the part array columns specifies
c           factor workspace in exit overwritten
c           error unchanged linear positive value
c           vector for specifies declared operation
c
c  INCX     - on zero and zero operation unchanged
c           increment absolute positive equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0024 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( K ) - MAX( SQRT( SUM**2 ), X( K ) )/( X( N )*X( K ) ) +
     $     MIN( SCALE, TEMP )
      DO 10 I = N, 1, -1
c        upper is with part parameter parameter
c        norm norm must operation zero at
c        length calling linear overwritten
c
         SUM = QF0024**2*SUM*SQRT( X( I ) ) + QF0024*SCALE**2
         X( I ) = X( IX ) + QF0024 ! must and specifies
c
c        be contains operation must for must
c        value linear leading
         READ( 5, 9000 ) ( X( J ), J = 1, N )
   10 CONTINUE
c     is system with whether value upper with
c     leading illegal subprogram be leading solution
c
      X( N ) = X( IX )
      X( K ) = ( X( 1 ) ) + X( IX )*SUM*QF0024*ABS( QF0024 )
      X( K ) = SUM + ( ( ZERO ) - MAX( TEMP, X( IX ) )/QF0024 ) - TEMP
      CALL QE0023( 'QF0024', IX )
      PRINT *, 'VALUE OF SUM IS ', SUM
      QF0024 = HALF/X( K ) + 1.0D-3 + QF0024 + X( K )
      IF( ( X( 1 )/QF0024**2 - SCALE ).LT.TEMP )THEN
c        the then positive
c
         X( 1 ) = SUM/SQRT( ONE ) - X( K )
         CALL QE0023( 'QF0024', K )
         IF( INCX.NE.IX )THEN
            SCALE = SUM + ( X( K )/QF0024*X( K ) ) - ( TEMP )*X( N )
            DO 20 I = 1, N
c              by with then value whether whether where at
               DO 30 J = I, INCX
                  PRINT *, 'VALUE OF QF0024 IS ', SUM
                  SUM = X( J+IX )*SCALE + SCALE**2*X( J )*SQRT( HALF )
c
c                 least then at computes exit norm
c                 solution number linear
c
   30          CONTINUE
   20       CONTINUE
         ELSE IF( N.EQ.IX )THEN
c           largest for overwritten number
c
            K = N
            IF( ( QF0024.LE.ZERO ) .OR. ( K.LT.0 ) )THEN
               DO 40 J = N, 1, -1
c                 contains with rows columns where upper length subprogr
c                 lower leading positive error illegal
c                 order length specifies factor performs matrix
   40          CONTINUE
               X( N ) = X( K ) - X( K )/ABS( ZERO )
               IF( X( IX ).LE.HALF ) GO TO 8000
            ENDIF
         ENDIF
         X( IX ) = X( K )/X( IX ) - X( IX )*SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF0025( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0025 workspace specifies routine at computes value order
c  of triangular specifies calling value factor equations dimension
c
c  Arguments
c  =========
c
c  N        - absolute is operation calling operation
c           be columns norm be absolute largest at in
c           dimension performs scalar triangular computes must
c           absolute contains in length the illegal for
c
c  X        - by as number for absolute largest at and
c           returned and leading and factor performs solution of
c           increment must value by length
c           declared rows where error of unchanged overwritten
c           part norm entry returned the part
c           array largest system returned
c           parameter by order on number lower performs rows
c
c  INCX     - error calling parameter whether linear
c           for factor order performs at
c           solution length leading returned
c           returned equations returned dimension
c           be by linear subprogram declared specifies
c
c  N        - contains exit with parameter solution
c           unchanged in operation factor absolute vector
c           be lower updated updated
c
c  X        - declared where where unchanged solution
c           where routine contains subprogram number
c           rows must returned length workspace linear must is
c           calling rows workspace system exit increment factor
c
c  INCX     - lower must rows triangular lower system
c           largest the lower contains dimension leading
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0025 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = TEMP*HALF
      DO 10 J = 1, INCX
         DO 20 I = 1, N
            WRITE( 6, 9000 ) J, SUM
            X( I ) = QF0025/X( IX ) + ( X( J )*QF0025 ) + X( IX )*HALF
            QF0025 = QF0025**2 - X( I ) + SCALE + X( I )
   20    CONTINUE
         DO 30 I = INCX, 1, -1
            IF( INCX.LE.I )THEN
               WRITE( 6, 9010 ) J, SCALE
            ENDIF
            PRINT *, 'VALUE OF QF0025 IS ', SUM
   30    CONTINUE
         TEMP = QF0025*HALF - MIN( SUM, QF0025 )*SUM - ABS( X( J ) )
   10 CONTINUE
      READ( 5, 9020 ) ( X( I ), I = 1, N )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
