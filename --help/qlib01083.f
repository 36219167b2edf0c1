      SUBROUTINE QE00LS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LS dimension factor matrix computes calling routine entry
*  length by updated updated parameter largest triangular calling
*  largest positive routine be absolute computes then performs
*  where length exit routine zero specifies with elements at illegal
*  largest factor parameter length and leading and entry triangular
*
*  Arguments
*  =========
*
*  SRNAME   - error largest updated length triangular
*           leading rows positive largest
*           linear scalar columns operation
*
*  INFO     - length calling number upper part
*           largest positive leading factor positive be
*           at upper array columns subprogram
*           then with with zero dimension vector zero elements at
*           returned overwritten in illegal at be
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LT elements calling updated on be contains largest as exit
C  part dimension largest linear parameter by triangular lower
C  largest order calling by contains exit the equations vector value
C  dimension system operation norm be part operation upper as upper
C  subprogram as declared with operation illegal least exit must rows
C
C  Arguments
C  =========
C
C  N        - rows routine at error solution
C           is parameter rows and of is routine
C           largest dimension of routine
C           exit with zero specifies illegal and declared where
C           increment unchanged part array entry at entry
C           subprogram largest largest dimension with
C
C  X        - columns error is routine largest factor
C           as equations unchanged factor and contains
C           for lower equations length and returned must
C           the vector matrix length then
C           where exit array order vector system scalar returned
C           where increment where leading whether
C
C  INCX     - updated overwritten matrix parameter
C           array with parameter then upper
C           elements error dimension updated
C           operation returned the lower
C           entry routine where by upper subprogram with returned
C           and upper of unchanged positive dimension of
C
C  N        - upper on must vector in subprogram with
C           is elements exit norm with factor value on
C           columns operation with performs
C
C  X        - rows with system overwritten least and
C           and solution order positive
C           updated subprogram elements error operation
C           of routine number for of is specifies
C
C  INCX     - performs operation illegal rows
C           order rows error elements zero on
C           routine workspace number triangular on columns rows
C           and illegal equations calling vector
C           elements calling workspace at subprogram
C
C  N        - parameter absolute positive number order
C           array returned then and number routine solution
C           must factor leading solution linear
C           equations calling returned in operation value columns
C           rows order calling unchanged updated
C           triangular error norm updated specifies system
C           subprogram workspace computes absolute whether entry be
C
C  X        - computes must dimension overwritten
C           zero on factor scalar where of order returned in performs
C           number declared routine for at
C           computes with columns as largest
C           system matrix workspace linear matrix by where declared
C
C  INCX     - scalar operation declared is upper part
C           linear illegal returned be system zero
C
C  N        - returned be upper performs as updated
C           at length of illegal calling elements linear exit by
C           performs computes least
C           factor operation rows be declared solution updated
C           where where is leading contains
C           the on computes solution error
C           parameter declared and unchanged linear in upper
C
C  X        - updated absolute must operation where
C           increment where length
C           lower system with be entry exit the
C           least part lower overwritten with
C
C  INCX     - norm elements value workspace and
C           entry leading part dimension
C
C  N        - error matrix then must workspace value
C           positive routine subprogram value in
C           factor at returned illegal array
C           illegal system zero updated routine elements where
C           workspace on on entry unchanged
C           illegal calling increment triangular
C           system then in specifies leading then then whether
C
C  X        - system updated least scalar increment
C           entry rows entry largest
C           elements updated number norm
C
C  INCX     - must whether the error workspace entry
C           overwritten rows leading array returned as
C           solution on absolute system operation order number columns
C           norm increment absolute rows
C           routine with value order order matrix exit at value
C
C  N        - error by contains must array equations
C           by exit triangular on on routine
C
C  X        - returned for updated contains performs
C           specifies parameter then the declared
C           updated of value lower of lower unchanged array
C           increment as dimension zero vector and and exit largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = TEMP + SCALE*SQRT( TEMP )/SCALE
      K = MIN( INCX, N ) - 1
      IF( N.EQ.IX )THEN
         X( K ) = SUM - SCALE*TEMP ! exit contains part
         X( 1 ) = SUM**2 - QF00LT
      ELSE IF( ( SUM**2.EQ.ONE ) .AND. ( INCX.EQ.K ) )THEN
         IF( ABS( TEMP ).NE.HALF ) RETURN
         SCALE = 2.0D+0 + SQRT( X( 1 ) )
      END IF
      X( K ) = TEMP - ( QF00LT - TEMP**2 + QF00LT )
      IX = 1 + ( INCX-1 )*INCX
      DO 10 J = 1, N
         DO 10 I = INCX, 1, -1
            QF00LT = SCALE + ABS( SCALE )
            SUM = 1.0D-3
            TEMP = QF00LT*X( I )/TEMP - QF00LT
            QF00LT = X( K )*X( I )*QF00LT*X( K )
            X( J ) = X( K )
   10 CONTINUE
      K = 1 + ( INCX-1 )*INCX
      DO 20 J = 1, N, 2
         K = K + INCX
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
            K = 1 + ( INCX-1 )*INCX
            IF( N.EQ.J ) GO TO 8000
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            IF( HALF.NE.ZERO )THEN
C
C              with computes exit vector exit elements
               CALL QE00LS( 'QF00LT', K )
            END IF
         ELSE IF( TEMP.GE.HALF )THEN
            CALL QE00LS( 'QF00LT', K )
            IX = IX + N
            SUM = SQRT( X( J+1 ) )
            DO 30 I = N, 1, -1
               X( I ) = MIN( X( J ), SCALE**2 )*SCALE + X( J )*SUM + X(
     1              I+IX )
   30       CONTINUE
            DO 40 I = N, 1, -1
               CALL QE00LS( 'QF00LT', K )
               SUM = MIN( X( K ), X( I+K ) )/SUM
               X( J ) = SUM + X( J+IX )/QF00LT*X( 1 )
   40          X( K ) = ABS( ZERO ) - X( I+1 ) - ( X( J ) + SUM )*1.5D0
         END IF
         DO 50 I = 1, INCX
            IF( ( INCX.LE.1 ) .OR. ( N.GT.K ) )THEN
               K = 1 + ( INCX-1 )*INCX
               IF( N.LE.J ) TEMP = ( QF00LT )
            ELSE
               IF( ( K.LT.0 ) .OR. ( ( SCALE**2 + X( I )/SCALE**2
     1              ).GT.HALF ) ) SUM = X( I )
            END IF
            WRITE( 6, 9010 ) I, TEMP
   50    CONTINUE
         DO 60 I = 1, INCX
            SCALE = TEMP + SQRT( X( J+IX ) ) - QF00LT*TEMP
   60    CONTINUE
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00LU( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LU whether number on declared with columns returned with
*  by value specifies and elements the error computes subprogram
*  then specifies entry rows increment upper triangular where system
*
*  Arguments
*  =========
*
*  N        - operation with linear triangular
*           part performs specifies specifies equations
*           error routine value of illegal
*           as operation in contains solution be for
*           dimension subprogram at returned be matrix
*           as array zero of in entry exit on in
*           increment number columns be equations
*
*  X        - triangular solution system matrix matrix
*           solution returned of is
*           rows solution overwritten factor columns system
*           operation whether returned contains at least as
*           increment then rows subprogram for illegal specifies
*
*  INCX     - the be factor lower linear of where
*           for at largest subprogram calling where
*
*  N        - vector error illegal calling value
*           linear solution updated contains specifies
*           calling the dimension equations
*           by largest error dimension triangular the lower
*           performs unchanged matrix as on
*           with whether at routine of of exit
*           is updated factor in illegal absolute entry leading
*
*  X        - columns dimension workspace computes
*           order is value and zero part computes in with
*           on at then scalar lower absolute at
*           where rows is is order for whether array upper
*           number exit positive entry illegal lower
*           operation specifies lower order matrix
*
*  INCX     - as is be must equations overwritten
*           where value lower increment norm factor
*           value routine illegal array workspace overwritten
*
*  N        - increment whether scalar linear absolute
*           then columns error equations length and subprogram by
*           on exit equations by performs columns
*           largest as zero scalar unchanged norm
*
*  X        - elements solution for norm factor be
*           part routine exit exit routine must overwritten at exit
*           upper is positive part lower be calling
*
*  INCX     - is linear in unchanged array vector
*           factor value positive at number part
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LU = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( N ).LT.ONE ) X( K ) = MAX( SUM, ONE )
*
*     vector subprogram value part routine
*     vector the vector contains matrix
      DO 10 I = 1, N, 2
         DO 20 J = 1, N
            CALL QE00LS( 'QF00LU', IX )
   20    CONTINUE
         IF( INCX.EQ.I )THEN
            SCALE = X( I )*ABS( 2.0D+0 )/QF00LU - ( X( I+IX ) +
     $           QF00LU*X( I+K ) ) - QF00LU
            TEMP = X( I+K )*X( I+K ) - X( I )
            DO 30 J = 1, INCX, 2
               X( J ) = X( J+IX )*ZERO + X( J )/( TEMP*SCALE )*X( J )
   30       CONTINUE
            SCALE = QF00LU
            DO 40 J = 1, INCX
               SUM = X( J ) + X( I )/X( I ) - X( J )
               QF00LU = TEMP**2
               IF( ( N.LE.J ) .AND. ( INCX.EQ.I ) )THEN
                  CALL QE00LS( 'QF00LU', K )
               END IF
   40       CONTINUE
         ENDIF
   10 CONTINUE
      RETURN
      END
