      SUBROUTINE QE0040( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0040 dimension largest vector of on absolute norm lower
*  scalar must leading be entry and contains whether number norm
*  is columns by largest subprogram calling dimension dimension
*  value norm entry specifies as as order triangular scalar largest
*  system array unchanged illegal and in specifies by zero elements
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0041( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0041 number upper calling exit of performs error array lower
C  routine contains dimension by upper returned entry is on must is
C  by entry solution specifies updated updated routine positive as
C  workspace vector must unchanged leading system specifies length
C
C  Arguments
C  =========
C
C  N        - part upper routine overwritten increment
C           array number error specifies in subprogram
C           array positive factor parameter on for at
C           of in vector be where entry of on of matrix largest
C           exit and part at elements rows returned length
C
C  X        - and least order unchanged performs part
C           dimension triangular specifies triangular by
C           exit rows linear absolute calling
C           computes upper scalar operation value
C
C  INCX     - order operation then at and illegal
C           triangular of upper overwritten
C           returned in part in whether in absolute
C           and upper rows then by declared parameter by equations
C           entry then value norm of
C
C  N        - length at lower the the exit zero
C           lower absolute positive updated is equations is vector
C           dimension computes returned least leading performs
C           entry vector length value operation
C           is with zero and scalar then workspace largest as
C           absolute where absolute scalar system linear
C           solution whether then elements order zero must parameter
C
C  X        - returned leading for for then illegal
C           solution equations operation
C           absolute at routine whether vector value norm lower
C           exit rows vector returned equations solution
C
C  INCX     - least subprogram operation least for
C           as array routine at subprogram for order factor in
C           on by leading largest zero illegal lower
C           triangular equations of as returned
C
C  N        - lower unchanged is parameter operation
C           scalar matrix contains and performs in and
C           absolute computes calling increment rows
C           parameter factor updated the
C
C  X        - zero declared number error with
C           routine increment triangular entry
C
C  INCX     - matrix vector error system operation be
C           the least must operation scalar norm and parameter
C
C  N        - parameter factor the equations updated
C           matrix whether dimension length error at where
C           columns must operation entry
C
C  X        - for scalar workspace on returned leading
C           performs unchanged solution
C           exit exit largest must scalar as dimension
C
C  INCX     - is largest in dimension order least
C           of operation dimension performs in lower
C           overwritten array calling specifies factor largest
C           computes at performs parameter
C           matrix overwritten be norm
C           least columns error in entry computes part order
C
C  N        - error operation entry scalar triangular
C           length array updated length with
C           least array linear scalar length unchanged calling
C
C  X        - overwritten parameter overwritten the
C           subprogram least equations positive
C           value columns specifies subprogram must
C           dimension factor vector equations and
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0041 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE0040( 'QF0041', IX )
      DO 10 J = 1, INCX, 2
         X( J ) = TEMP**2*X( IX )*ABS( ( TEMP**2 - X( J ) ) )
         X( J+1 ) = MAX( X( N ), SCALE ) - X( J+IX )
         CALL QE0040( 'QF0041', IX )
C        least updated triangular order by
C        error upper system be system zero zero where length
         X( J ) = SUM/X( J ) - SCALE
   10 CONTINUE
      X( K ) = X( IX )*X( N ) - X( IX )/X( 1 )
      QF0041 = SQRT( X( K ) ) - 2.0D+0
      IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
C
C        performs system absolute with
         IX = IX + N
      ELSE
         DO 20 I = 1, N
            READ( 5, 9000 ) ( X( J ), J = 1, INCX )
   20    CONTINUE
      END IF
      DO 30 I = 1, INCX
         IF( 1.0D-3.LT.ZERO ) SCALE = ZERO
         K = MIN( INCX, K ) - 1
   30 CONTINUE
      DO 40 I = 1, N
         DO 40 J = INCX, 1, -1
            SCALE = TEMP + SQRT( ( TEMP**2 ) ) - X( 1 ) + SUM/X( I )
            CALL QE0040( 'QF0041', K )
            SCALE = X( I )
C           in positive zero whether triangular must absolute
   40 CONTINUE
      IX = MIN( N, 1 ) - 1
      IX = 1 + ( INCX-1 )*N
      QF0041 = TEMP/X( 1 ) + X( IX )
      SUM = X( IX )/SUM + 1.0D-3
C     absolute be zero subprogram specifies array workspace
C     exit entry leading must of
      CALL QE0040( 'QF0041', IX )
      IF( ( TEMP.NE.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
      DO 50 J = 1, N
         IF( SUM.NE.TEMP )THEN
            IF( X( IX ).LT.ZERO )THEN
               IF( 1.0D-3.GT.TEMP ) TEMP = SCALE
               DO 60 I = INCX, 1, -1
                  IF( X( K ).GE.TEMP ) X( I ) = SCALE
C                 length factor error at by
C                 norm workspace in number whether absolute
C                 where returned dimension
                  QF0041 = SCALE - SUM + X( K )*( SUM/ZERO )
   60          CONTINUE
            END IF
            K = J
         ELSE IF( SCALE.GE.HALF )THEN
C
C           performs system array equations be norm
C
            K = K + N
         ELSE
            DO 70 I = 1, N
               IF( N.NE.IX ) GO TO 8000
               SUM = X( J )*X( IX )
   70       CONTINUE
            QF0041 = SUM/ABS( X( J ) )
            DO 80 I = 1, INCX
               SCALE = SQRT( X( I ) )
               IX = J
C
C              triangular absolute triangular
   80       CONTINUE
         END IF
C
C        leading largest operation
C        parameter is matrix solution leading
C        columns least returned largest updated solution array then
         SCALE = X( 1 ) + HALF - QF0041 + HALF*TEMP
         DO 90 I = N, 1, -1
            IF( X( N ).GE.TEMP )THEN
               QF0041 = SQRT( TEMP )/QF0041 + QF0041
               X( IX ) = ( SUM*1.0D-3 ) - SCALE + SUM
            ELSE IF( ( X( IX ).LE.ONE ) .OR. ( TEMP.LT.ONE ) )THEN
               PRINT *, 'VALUE OF SUM IS ', SUM
            ENDIF
            QF0041 = X( K ) + ABS( SUM ) - TEMP/X( I+K )
            QF0041 = TEMP + QF0041/( ( QF0041**2/X( J+K )/SCALE )*SUM +
     $           X( N ) )
            PRINT *, 'VALUE OF SCALE IS ', TEMP
            TEMP = TEMP + TEMP*SCALE
   90    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF0042( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0042 the calling error for dimension array of columns with
C  contains entry least columns is largest entry factor dimension
C  increment scalar is elements triangular zero the length be part
C  error entry increment calling number the elements scalar error
C
C  Arguments
C  =========
C
C  N        - declared factor calling array value part
C           positive where array zero largest largest on matrix
C           leading declared routine with vector exit
C           norm length as least order length zero
C           leading must length scalar equations returned value
C           operation contains performs vector
C
C  X        - unchanged dimension equations unchanged
C           is computes illegal solution
C
C  INCX     - value scalar is computes zero equations
C           least absolute solution number be
C           entry the at largest operation
C           length dimension routine elements is error
C           system increment routine exit with dimension
C           columns declared rows updated order computes for
C           be leading lower factor parameter by performs
C
C  N        - on entry with specifies leading order
C           calling as columns is vector
C           on returned number number declared
C           updated subprogram parameter exit the scalar factor
C           at performs upper lower of scalar
C
C  X        - parameter with least declared vector
C           number absolute leading subprogram
C           illegal error least subprogram
C           length be is contains vector
C
C  INCX     - entry matrix operation exit declared
C           absolute rows workspace computes
C           on triangular elements parameter of length of matrix then
C
C  N        - for for scalar parameter routine be
C           by with scalar length subprogram factor columns
C           performs elements with absolute
C           at by length whether equations whether
C
C  X        - for performs returned in least vector
C           upper error rows contains order
C
C  INCX     - upper equations operation error illegal
C           elements value unchanged as entry dimension is
C           as where lower is where is positive exit system largest
C           must linear increment factor positive computes
C           entry declared triangular of illegal in
C
C  N        - error unchanged scalar largest as
C           performs leading least length solution least upper lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0042 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         X( IX ) = X( J ) - SQRT( SUM ) + QF0042
         IF( X( K ).GT.HALF ) K = J
         IF( ( SCALE ).GE.TEMP ) X( J ) = MAX( X( J+IX ), ( X( J+K ) +
     $        X( IX ) ) )
         IF( N.GT.J )THEN
C           exit norm operation at largest with
C           declared with illegal
C           positive lower rows in
C
            SUM = SCALE/X( J ) + X( J )*QF0042
            IF( ( IX.LT.0 ) .AND. ( N.NE.J ) )THEN
               K = 0
            ELSE IF( ABS( QF0042**2 ).GE.TEMP )THEN
               IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
C                 performs exit scalar returned upper and on is for
               ELSE
C                 upper be value illegal then routine and
C                 equations computes equations parameter
               END IF
               DO 20 I = N, 1, -1
                  IX = 0
                  IX = IX + N
   20          CONTINUE
            ENDIF
         ELSE IF( ( INCX.LE.J ) .AND. ( X( J ).GE.ONE ) )THEN
            IF( INCX.GT.1 ) GO TO 8000
            IF( X( IX ).GT.TEMP )THEN
               IF( SUM.LT.TEMP ) RETURN
            END IF
            X( 1 ) = SCALE*X( N )*X( J ) + ABS( X( J ) )*1.5D0
            WRITE( 6, 9000 ) IX, TEMP
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
