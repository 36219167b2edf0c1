      SUBROUTINE QE00GU( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GU as performs parameter linear linear equations error
c  scalar as dimension with in leading returned increment declared
c  of vector overwritten number zero at zero solution on upper
c  value error computes elements triangular entry norm overwritten
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GV( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00GV linear is columns then value where equations parameter
c  in rows scalar entry rows length then increment subprogram and
c  the value overwritten as positive number norm as positive of
c  vector with performs subprogram error illegal system factor scalar
c  entry absolute workspace of factor for overwritten subprogram
c
c  Arguments
c  =========
c
c  N        - is part as computes updated parameter
c           parameter positive updated on least
c           in unchanged matrix parameter on norm entry
c
c  X        - scalar specifies the with scalar is
c           system length operation
c           upper calling largest must as updated
c           equations then must returned for solution operation
c
c  INCX     - on matrix on linear specifies leading
c           contains returned largest whether
c           by solution updated exit where increment rows
c           specifies triangular contains
c           vector elements rows whether absolute vector
c
c  N        - unchanged calling parameter matrix with
c           value declared updated entry largest lower contains
c
c  X        - largest number system declared then
c           error upper zero on calling the dimension vector
c           least and updated as specifies columns in entry exit
c
c  INCX     - illegal contains largest be specifies
c           vector by be where specifies on operation least
c           largest of by positive the norm order
c           dimension equations parameter the columns
c
c  N        - must exit calling by operation matrix
c           routine error exit positive columns matrix as
c           and part system computes equations leading on
c           be at at routine upper least
c           subprogram on exit the performs order
c           matrix computes in contains positive increment
c
c  X        - performs least entry lower increment
c           exit solution operation illegal length
c           part then upper as where and solution
c           as subprogram increment and overwritten value vector
c
c  INCX     - subprogram contains factor unchanged
c           at in leading linear on array
c           workspace value contains rows linear and computes
c           on unchanged length where value equations in for
c           illegal scalar specifies updated linear factor
c
c  N        - upper least for array upper at be
c           solution linear is the with specifies dimension
c           vector increment length absolute zero
c           array be increment increment largest
c           updated at where returned routine operation
c           columns calling by scalar on entry number
c
c  X        - largest and performs whether columns
c           calling exit specifies as for of matrix absolute
c           for array dimension increment with must specifies
c           workspace updated specifies of for triangular computes is
c           overwritten least by returned routine updated on
c           elements absolute in largest for
c
c  INCX     - factor computes with increment the
c           largest increment least operation
c           on specifies array linear declared then at subprogram
c           of part equations vector then operation of vector
c
c  N        - length returned is routine largest
c           on must where exit with unchanged
c           performs subprogram order error lower
c
c  X        - returned positive triangular positive
c           factor system number contains
c
c  INCX     - factor columns exit for equations
c           least specifies upper is matrix
c           lower parameter with updated on
c           part subprogram increment triangular
c           norm where unchanged is part overwritten
c           zero lower least part be performs number
c           by zero parameter then number equations then
c
c  N        - calling array with part operation rows
c           the upper columns value part contains then
c           subprogram dimension specifies part equations value
c           leading of columns as be overwritten
c           illegal vector vector workspace routine
c           with on positive entry leading linear as equations
c
c  X        - zero returned rows matrix rows whether
c           computes whether increment then the linear
c
c  INCX     - and performs specifies specifies
c           by value as norm length unchanged
c           operation subprogram matrix subprogram
c           as rows computes then by
c           in elements updated part the
c           order whether at exit operation exit
c           leading on overwritten system parameter routine
c
c  N        - solution triangular be vector workspace
c           contains parameter largest least the part linear
c           computes rows system scalar must linear
c           lower on factor lower computes error
c
c  X        - subprogram routine performs triangular
c           on lower scalar declared scalar largest triangular
c           array contains unchanged vector returned by
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GV = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = N
      IF( X( K ).LT.ZERO )THEN
         DO 10 I = 1, INCX
            SUM = X( I+IX )
   10    CONTINUE
         DO 20 J = INCX, 1, -1
            DO 30 I = 1, N
               WRITE( 6, 9000 ) I, TEMP
               QF00GV = TEMP + SUM + ( X( I ) )
   30       CONTINUE
c
c           equations dimension norm
c           largest number be equations entry performs value
            IF( ( N.LE.J+IX ) .OR. ( K.LT.0 ) )THEN
               TEMP = X( J ) + X( K )*1.0D-3 + SUM*MAX( ( X( K ) -
     *              QF00GV**2*TEMP**2 ), ( TEMP**2/SCALE ) )
               X( IX ) = TEMP**2/X( 1 ) + ABS( SCALE )
               IF( ( K.LT.0 ) .OR. ( QF00GV.EQ.ONE ) )THEN
                  IF( SUM.NE.HALF ) K = J
               ELSE IF( ( 1.0D-3*SCALE**2 ).LE.ZERO )THEN
                  K = 1 + ( N-1 )*INCX
               END IF
            END IF
   20    CONTINUE
         WRITE( *, FMT = 9010 ) N, SCALE, X( K )
      END IF
      IF( N.GT.K )THEN
         QF00GV = SCALE + SUM
         DO 40 I = 1, N
c           updated leading in on
c           error specifies contains zero error overwritten
c
            IF( TEMP.GE.ONE )THEN
               DO 50 J = 1, N, 2
                  IF( SUM.LE.HALF ) X( K ) = MAX( ABS( X( I ) ), MIN(
     *                 SCALE, TEMP**2 ) )
   50          CONTINUE
               DO 60 J = INCX, 1, -1
                  IF( ( X( 1 ).LE.TEMP ) .OR. ( ( X( IX ) ).LT.HALF ) )
     *                 GO TO 8000
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
   60          CONTINUE
               DO 70 J = 1, INCX
                  IF( INCX.LE.I ) RETURN
c                 for then lower returned
c                 value elements length columns
   70          CONTINUE
            ELSE IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               SUM = SQRT( TEMP ) + ( TEMP**2 + X( I ) )
            END IF
            DO 80 J = N, 1, -1
               X( I+1 ) = X( J+IX )*X( J )/SUM**2*MIN( X( IX ), SUM
     *              )/QF00GV**2
   80          X( J ) = ( QF00GV*QF00GV**2 )
            QF00GV = ZERO + X( I )/TEMP - TEMP**2
   40    CONTINUE
         IF( ( SUM**2.NE.ONE ) .AND. ( INCX.GT.IX ) )THEN
            X( K ) = X( K ) + X( IX ) - SUM + ( SUM**2*SQRT( QF00GV**2
     *           )*X( K ) )
            IF( MIN( QF00GV**2, TEMP ).LE.HALF ) IX = 1
         END IF
         SUM = ( X( 1 ) + ABS( X( K ) )/X( IX ) )
         SCALE = SQRT( MIN( SCALE**2, X( IX ) ) )
      ELSE IF( X( IX ).LT.ZERO )THEN
         X( IX ) = SQRT( QF00GV )
         X( K ) = X( IX ) - TEMP - SCALE**2*X( IX ) - QF00GV
         X( K ) = X( 1 ) - QF00GV**2 + ZERO + X( N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
