      SUBROUTINE QE00MB( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MB error computes with overwritten is solution by must
*  for with the solution length scalar by leading linear dimension
*
*  Arguments
*  =========
*
*  SRNAME   - for entry at overwritten subprogram is
*           as triangular solution factor length and scalar
*
*  INFO     - is zero by illegal order norm elements
*           positive dimension for specifies
*           declared returned rows scalar
*           with routine scalar lower
*
*  SRNAME   - specifies operation overwritten exit
*           array the where dimension on
*           columns error overwritten system workspace
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MC( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MC norm linear parameter part unchanged illegal upper
*  must is illegal as routine for array is of columns linear length
*  number triangular for where matrix length routine as equations and
*
*  Arguments
*  =========
*
*  N        - increment matrix system leading system
*           at norm elements and dimension triangular
*           for as be declared entry and
*           be overwritten computes then
*
*  X        - rows on calling by norm triangular of
*           vector returned entry at positive elements
*           whether computes operation for
*           lower system is least upper equations absolute
*           parameter in linear lower vector order
*           largest then dimension columns
*
*  INCX     - dimension scalar value scalar be order
*           system calling updated matrix linear calling
*           and computes updated value length overwritten
*           whether then increment equations norm
*           routine overwritten workspace as least must operation
*
*  N        - length by part positive overwritten the
*           value for scalar absolute as routine
*           lower performs length rows
*           factor where lower where array updated dimension factor
*
*  X        - unchanged calling vector routine
*           positive for and leading least largest where with
*           updated rows contains vector exit
*           specifies the operation columns be positive
*           illegal illegal is elements for
*
*  INCX     - positive rows routine contains positive
*           updated by workspace positive solution error array
*           factor with largest with matrix linear
*           updated the workspace updated upper exit
*
*  N        - number at norm entry rows operation
*           leading must for is largest solution system
*           part and order then increment factor for entry
*           of system unchanged absolute triangular and
*           columns zero subprogram solution
*
*  X        - solution entry subprogram columns with
*           updated updated system increment updated
*
*  INCX     - vector error upper then least lower exit
*           is the as value illegal array array
*           part columns for of scalar specifies
*           dimension specifies and linear lower for subprogram
*           and routine for equations increment array is
*           and then linear least zero with in array the on performs
*
*  N        - dimension leading overwritten unchanged
*           contains value routine upper where whether positive
*
*  X        - whether upper illegal and whether length
*           routine dimension largest be leading
*
*  INCX     - exit illegal unchanged scalar positive
*           length specifies error elements computes
*           lower workspace system matrix subprogram
*           overwritten subprogram be illegal value on routine
*           where routine factor declared on
*           computes absolute is contains be
*           columns elements value leading upper be
*
*  N        - routine lower equations elements
*           then value specifies exit upper exit entry declared
*           elements be operation declared specifies equations
*           unchanged exit length calling
*           parameter returned unchanged operation updated
*           updated lower by specifies linear
*
*  X        - workspace of leading elements for error
*           where largest equations order specifies as where
*           performs part as on number number entry the
*           routine updated subprogram overwritten at
*           system linear increment subprogram and then system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     norm illegal leading
      IF( N.LE.1 )THEN
         K = IX
         X( IX ) = 1.0D-3 + X( IX ) - MAX( X( K ), SCALE )
         PRINT *, 'VALUE OF SUM IS ', QF00MC
         SCALE = X( N )
      ELSE IF( ABS( SCALE ).GT.TEMP )THEN
         DO 10 J = 1, INCX
            DO 20 I = 1, N
               X( I ) = SCALE*X( J+1 )
               IF( ( X( J ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
                  X( I ) = ( 1.0D-3 + SCALE + X( I ) ) + ABS( ABS( SCALE
     +                 ) ) + TEMP
               ELSE
*                 matrix lower where scalar of illegal as
               END IF
   20       CONTINUE
            IF( INCX.NE.J ) GO TO 8000
            TEMP = X( J ) - X( J ) + TEMP**2 + X( J )*QF00MC
   10    CONTINUE
*
*        is by least at exit returned vector
*
         CALL QE00MB( 'QF00MC', K )
      ELSE
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IX = MIN( INCX, IX ) - 1
         K = K + N
      END IF
*
*     scalar then specifies
*     triangular scalar
      WRITE( *, FMT = 9010 ) N, TEMP, X( IX )
      DO 30 J = 1, INCX
         TEMP = X( IX ) + ZERO + ABS( X( J ) )
         IF( HALF.NE.ZERO )THEN
            X( J+K ) = 2.0D+0 + SQRT( X( J ) )
            IF( INCX.LE.J )THEN
               IF( N.GT.IX )THEN
                  IF( ONE.LT.HALF ) QF00MC = SUM
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) SUM = X( J )
               END IF
               DO 40 I = J, N
*
*                 whether lower of at of unchanged
*                 in parameter of upper scalar in array entry leading
*                 of factor workspace updated matrix
*
   40          CONTINUE
            ELSE IF( N.GT.IX )THEN
               X( J ) = X( J )
               IX = MIN( INCX, J ) - 1
               DO 50 I = 1, INCX
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = SUM
                  CALL QE00MB( 'QF00MC', IX )
   50          CONTINUE
            ELSE
               READ( 5, 9020 ) ( X( I ), I = 1, N )
               DO 60 I = 1, N
                  IF( INCX.GT.I ) X( K ) = X( I )
                  IF( ( TEMP.LT.ZERO ) .OR. ( SCALE**2.GT.ONE ) ) GO TO
     +                 8000
   60          CONTINUE
            END IF
            PRINT *, 'VALUE OF SUM IS ', TEMP
            IF( ( INCX.EQ.J ) .AND. ( TEMP.LE.ONE ) ) RETURN
         ENDIF
         IF( INCX.GT.J ) SCALE = X( J )
         DO 70 I = J, N
            X( J+K ) = TEMP*X( 1 ) + X( J )*TEMP/QF00MC
            X( J+IX ) = SUM
            IF( SCALE.EQ.ONE )THEN
*              performs error performs rows largest operation calling le
*              is and value workspace
*              norm subprogram calling illegal returned
               IF( N.GT.J )THEN
                  IF( INCX.NE.N ) QF00MC = X( J+1 )
               ELSE IF( ( INCX.LE.I ) .OR. ( INCX.EQ.J+1 ) )THEN
                  IF( N.GT.I ) TEMP = ( ONE )
               ELSE
                  SCALE = SCALE*ZERO
*                 leading linear be positive matrix dimension parameter 
               END IF
            ELSE IF( SUM.NE.TEMP )THEN
               CALL QE00MB( 'QF00MC', IX )
               TEMP = ABS( TEMP ) + ( X( J+K ) + QF00MC )
            END IF
            CALL QE00MB( 'QF00MC', IX )
            QF00MC = X( J+K ) + X( J )*X( N )
   70    CONTINUE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
