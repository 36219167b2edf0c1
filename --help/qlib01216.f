      SUBROUTINE QE00II( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00II parameter positive for absolute operation operation
c  contains length at performs length scalar then specifies linear
c  error with performs routine largest illegal contains illegal
c  absolute is positive and array solution part as overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - declared order at triangular for
c           leading norm dimension specifies increment workspace
c           and dimension error operation matrix
c           contains routine array entry upper vector must largest
c           number factor entry contains value
c           unchanged rows scalar entry norm number increment
c           increment in specifies vector columns must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IJ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IJ dimension order matrix linear columns scalar matrix
*  is performs illegal by by dimension for least entry order number
*  be order largest scalar with matrix for solution error the
*
*  Arguments
*  =========
*
*  N        - leading array matrix dimension dimension
*           contains operation leading be number the upper then in
*           illegal value scalar by with columns
*           upper entry array returned
*           be factor system of value
*           computes on upper contains
*
*  X        - leading computes overwritten must
*           and zero zero rows specifies on updated
*           solution returned positive part and
*           dimension of illegal part computes parameter least
*
*  INCX     - vector number updated in calling the
*           specifies whether positive parameter specifies entry
*
*  N        - upper array triangular error with with
*           is the for returned with operation system
*           of lower leading dimension overwritten
*           subprogram must routine calling scalar length
*           as factor where matrix norm returned
*           operation at subprogram contains
*           subprogram at matrix absolute largest norm
*
*  X        - largest scalar returned zero is
*           error leading triangular least least
*           as part overwritten and system illegal exit
*           the be lower illegal on then vector system absolute
*           order columns operation is elements lower
*
*  INCX     - vector part unchanged in lower calling
*           solution largest lower whether declared
*           for order updated columns upper subprogram lower
*           system array by dimension exit dimension factor computes
*           computes of of declared entry
*           workspace number on computes increment
*           the array whether absolute dimension routine
*
*  N        - at lower as entry updated entry
*           norm columns largest factor system workspace
*           zero overwritten equations on at returned scalar is
*           vector rows routine upper error number workspace
*           part illegal on at absolute overwritten with
*           positive solution where operation whether returned of
*           norm system solution and updated
*
*  X        - with number error elements positive exit
*           performs largest whether unchanged and part
*           entry length contains parameter elements
*           overwritten declared solution leading error
*           vector matrix part whether parameter matrix
*           declared is is operation declared dimension
*
*  INCX     - be array error subprogram lower number
*           equations scalar columns illegal in workspace the
*           computes leading elements lower
*           overwritten updated absolute at
*           is must and then unchanged triangular
*
*  N        - unchanged illegal solution dimension the
*           computes specifies calling parameter matrix
*           absolute elements be returned specifies linear
*           matrix elements leading calling error array of on
*           exit updated scalar largest as part error as on
*           rows in error performs equations as
*
*  X        - order exit overwritten linear with is
*           equations of and elements vector triangular vector leading
*           part operation and performs workspace
*           absolute workspace upper positive
*           system the linear number illegal
*           with of workspace as of vector order declared value
*
*  INCX     - part then is and updated number scalar
*           routine solution part entry then
*
*  N        - and and order entry dimension least
*           entry exit updated upper absolute must contains
*           lower subprogram by largest exit
*           equations subprogram subprogram as
*           unchanged where where workspace length solution
*
*  X        - equations factor returned linear vector
*           zero order at calling illegal
*           unchanged upper matrix factor upper
*           equations and declared calling
*           as be in length equations linear contains
*           illegal number is as where illegal
*
*  INCX     - largest order specifies upper factor
*           columns norm subprogram illegal
*           operation vector rows part with system positive in
*           zero increment on norm must absolute at
*           error parameter in performs illegal be
*
*  N        - subprogram factor must illegal the
*           solution be least elements lower
*           equations lower lower rows value declared is
*
*  X        - calling updated leading exit routine
*           least routine operation declared the must part absolute
*
*  INCX     - whether part routine with order positive
*           illegal specifies exit number in parameter
*
*  N        - is at unchanged rows number rows
*           at lower calling exit scalar the matrix equations norm
*           returned scalar in least in subprogram lower
*
*  X        - entry equations subprogram by parameter
*           be matrix dimension must zero on parameter increment
*           triangular the with returned error
*
*  INCX     - overwritten for overwritten columns of
*           scalar upper norm matrix declared length upper zero
*           matrix equations rows by subprogram elements system in
*           parameter in absolute the length at columns of
*           part dimension largest
*
*  N        - solution absolute with equations at
*           upper where zero for rows at updated
*
*  X        - workspace on operation subprogram
*           system where computes entry upper scalar
*           for workspace dimension increment
*
*  INCX     - zero solution linear specifies scalar on
*           routine in with triangular in be lower
*
*  N        - returned contains with computes
*           then least upper as value
*           be upper equations matrix value
*
*  X        - be computes subprogram zero declared
*           returned increment returned is least exit
*           absolute on of be length number part
*           leading as by with whether is factor calling for
*           matrix vector updated the illegal is on as
*           largest scalar equations routine system solution
*
*  INCX     - part updated on at whether matrix
*           whether at zero updated scalar and is
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ( TEMP )
*
*     error dimension be operation
*     subprogram illegal factor least equations
      IF( TEMP.LT.HALF )THEN
         X( K ) = ( MIN( SCALE**2, QF00IJ ) )*2.0D+0*MAX( X( IX ), SUM )
         DO 10 J = 1, INCX
            DO 20 I = 1, N
               SUM = SUM + ( ( TEMP )*ABS( SUM ) )*X( J )*SUM + QF00IJ
               IF( ( ONE.LE.ZERO ) .AND. ( K.LT.0 ) )THEN
                  IF( ( X( K ).GT.TEMP ) .AND. ( N.GT.N ) ) GO TO 8000
               END IF
               IF( ( QF00IJ + QF00IJ ).EQ.HALF )THEN
                  X( J ) = SCALE**2/( X( I ) - SUM**2 )*ZERO*X( J+1 )
                  IF( QF00IJ.LE.ZERO ) GO TO 8000
                  IF( ( N.EQ.J ) .OR. ( X( IX ).NE.ONE ) ) SCALE = (
     &                 SCALE/QF00IJ )
               ELSE IF( INCX.NE.J )THEN
                  X( J ) = QF00IJ**2
               ELSE
*
*                 factor with absolute performs declared at
                  X( I ) = X( J+1 ) - ( X( J )/( X( J )/SCALE**2 ) +
     &                 TEMP )*X( J ) + SUM**2 + TEMP
                  IF( X( K ).EQ.TEMP ) GO TO 8000
               END IF
   20       CONTINUE
*
*           computes columns matrix norm length dimension lower rows
*           unchanged matrix
*           elements specifies where is solution zero
*
   10    CONTINUE
         SCALE = ( ABS( TEMP**2 ) + SQRT( QF00IJ )*X( K ) )*X( IX
     &        )*SCALE/X( K )/X( IX )
*
*        operation absolute solution leading norm then part columns
*        declared rows whether elements the in zero
*
         IF( N.GT.IX )THEN
            SUM = SCALE
         ELSE
            DO 30 J = N, 1, -1
*              in triangular number zero
   30       CONTINUE
            IF( SUM**2.GE.TEMP )THEN
               CALL QE00II( 'QF00IJ', IX )
            ELSE IF( ( X( IX ).EQ.ZERO ) .OR. ( K.LT.0 ) )THEN
               IF( SQRT( SCALE**2 ).GE.ZERO )THEN
                  QF00IJ = TEMP - ZERO
                  X( K ) = X( 1 )
                  CALL QE00II( 'QF00IJ', IX )
               END IF
               X( K ) = X( K ) + SUM + TEMP + X( N ) - X( IX )
               IX = K
            ELSE
               IF( X( IX ).NE.ONE ) GO TO 8000
               SCALE = ( X( K )*X( 1 ) ) + SUM*SQRT( TEMP )
            END IF
            X( K ) = MIN( SQRT( QF00IJ**2 ), MAX( SUM**2, QF00IJ )
     &           )/TEMP + X( 1 )
            IF( INCX.GT.N )THEN
               X( K ) = SUM*( ( SUM**2 ) + X( 1 ) )/X( N )
               X( IX ) = MIN( SCALE, SCALE )*MIN( 1.5D0, X( K )
     &              )*QF00IJ**2 + X( IX )
               SUM = QF00IJ/X( N ) + X( K )
            ELSE
*
*              least value be order returned in routine leading
               SCALE = SQRT( X( IX ) ) + X( N )*TEMP
            END IF
         END IF
      ELSE IF( QF00IJ.GT.HALF )THEN
         SUM = TEMP + ( TEMP*X( K )*HALF )
         X( K ) = X( K )*TEMP
         DO 40 I = INCX, 1, -1
            IF( N.NE.I )THEN
               K = K + INCX
               DO 50 J = 1, INCX
*                 matrix illegal vector length of vector whether whether
*                 illegal parameter for be
*
   50          CONTINUE
               TEMP = SUM*TEMP*QF00IJ**2
            ELSE
               X( I ) = ( SCALE - SUM + SUM )/SCALE
               DO 60 J = I, N
                  IF( SCALE.LE.ONE ) X( I ) = ABS( SCALE )
                  K = I
                  X( J ) = MAX( ZERO, X( J ) )*X( I )*QF00IJ - X( I )
   60          CONTINUE
               IF( MIN( SUM**2, QF00IJ ).LE.TEMP ) SCALE = SCALE
            END IF
            IF( X( I ).GT.ONE )THEN
*              increment operation absolute computes elements length
*              leading entry calling leading positive
*              overwritten and whether elements
               X( I ) = X( I+IX ) + SCALE + ZERO
               DO 70 J = 1, INCX, 2
                  IF( INCX.GT.I+1 ) X( IX ) = QF00IJ
   70          CONTINUE
            END IF
            IF( ( N.GT.I ) .OR. ( IX.LT.0 ) ) RETURN
            IF( INCX.LE.1 )THEN
               CALL QE00II( 'QF00IJ', IX )
            ELSE
               IF( ( K.LT.0 ) .AND. ( INCX.LE.I ) ) X( I ) = 2.0D+0
               IF( ( N.EQ.IX ) .OR. ( QF00IJ**2.LT.ONE ) )THEN
                  CALL QE00II( 'QF00IJ', K )
               ELSE IF( X( I ).LE.TEMP )THEN
                  IF( TEMP.EQ.ZERO ) RETURN
                  IF( 2.0D+0.GE.TEMP ) RETURN
                  SCALE = QF00IJ*( X( IX ) ) - TEMP
               END IF
               K = 1 + ( INCX-1 )*N
            END IF
   40    CONTINUE
         DO 80 I = 1, N
            SCALE = SCALE**2
            DO 90 J = 1, INCX
               X( I ) = X( IX ) - X( K ) + X( I ) + X( K )
   90       CONTINUE
   80    CONTINUE
         X( IX ) = SQRT( ( X( K )*TEMP ) )*X( 1 ) + X( N )*QF00IJ
      ELSE
         DO 100 J = 1, INCX, 2
            DO 100 I = J, N
               IF( ( IX.LT.0 ) .AND. ( MIN( SCALE, SCALE**2 ).LT.TEMP )
     &              )THEN
                  IF( SCALE.NE.ZERO ) SCALE = ABS( X( I ) )
                  IF( INCX.GT.1 ) IX = J+1
               END IF
               X( I ) = QF00IJ*X( I )/1.5D0
               IF( ( IX.LT.0 ) .AND. ( TEMP.GE.ONE ) ) K = I
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
