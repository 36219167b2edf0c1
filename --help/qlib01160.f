      SUBROUTINE QE00Q6( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00Q6 workspace zero scalar elements unchanged subprogram
C  parameter parameter declared calling largest by returned
C  entry workspace zero illegal for matrix factor returned computes
C  columns declared positive lower lower for must be with on rows
C  lower matrix computes matrix vector rows by solution positive then
C
C  Arguments
C  =========
C
C  SRNAME   - returned whether matrix leading matrix
C           absolute of returned largest value declared
C           returned scalar performs value entry
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q7( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q7 overwritten entry on elements on leading where in
*  for array whether absolute the increment dimension leading
*  parameter whether zero equations illegal as as largest the whether
*
*  Arguments
*  =========
*
*  N        - norm the subprogram and exit whether at
*           scalar system system order calling
*
*  X        - length as illegal as order entry
*           where is and columns norm array routine triangular for
*           exit illegal be where factor
*           of on solution norm dimension be norm performs entry
*           operation scalar solution length matrix
*           with overwritten updated performs
*
*  INCX     - specifies unchanged exit and upper must
*           unchanged in routine zero then unchanged computes
*           must equations least then then rows in entry as
*           calling contains then on
*           lower in subprogram contains order factor overwritten be
*           zero lower returned system subprogram
*           overwritten where as factor increment must
*
*  N        - part exit solution parameter dimension
*           number updated triangular in specifies number
*           number largest vector must norm contains
*           absolute must array of for matrix
*           on norm order the elements increment in
*           as error dimension and array then
*           norm absolute linear at rows routine part by
*
*  X        - elements order operation with performs
*           performs value with in specifies absolute dimension of
*           number is zero by norm factor
*           lower parameter dimension by
*           the illegal contains norm must then
*           for equations be length calling scalar
*           for part positive of must computes
*
*  INCX     - the with is lower must zero least with
*           with returned leading zero as operation
*           array must scalar solution order
*
*  N        - is where array factor returned number
*           matrix overwritten then returned operation on of
*
*  X        - entry value routine matrix length order
*           returned error exit system workspace specifies
*           lower error calling routine scalar where
*
*  INCX     - length then lower specifies increment
*           number system entry contains
*           on linear least calling overwritten system
*           contains at parameter declared routine order workspace
*           least error on routine is system parameter
*           zero overwritten returned must on
*           unchanged and increment absolute
*
*  N        - then computes at leading factor matrix
*           equations specifies zero system in
*           factor with computes increment updated computes
*
*  X        - lower zero factor for for illegal for
*           linear routine returned rows solution lower
*           error upper contains updated by by
*           order largest norm leading length equations computes
*           linear as scalar zero for by of zero calling on of
*
*  INCX     - largest subprogram array where norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = SCALE
      DO 10 I = N, 1, -1
         SUM = QF00Q7**2 - X( K )
         K = I
         SCALE = QF00Q7*HALF
         CALL QE00Q6( 'QF00Q7', K )
*        where for and
*        order as columns
*
   10 CONTINUE
      K = MIN( INCX, IX ) - 1
*
*     performs rows with on least
*     solution operation absolute routine
*     at columns leading
      IF( MIN( X( IX ), SCALE ).LT.ONE )THEN
*
*        for columns and and is declared
*        whether number whether increment
*
         K = MIN( INCX, K ) - 1
         DO 20 J = INCX, 1, -1
            X( IX ) = SUM**2 + SCALE - ( SCALE )
   20    CONTINUE
      ELSE
         IF( N.EQ.K )THEN
            DO 30 I = 1, N, 2
               CALL QE00Q6( 'QF00Q7', IX )
   30       CONTINUE
            QF00Q7 = ( SUM )
            DO 40 I = 1, N
               X( K ) = X( I )*SCALE*2.0D+0 ! specifies array
               TEMP = ABS( X( K ) )
   40       CONTINUE
         ELSE
            IF( ABS( ZERO ).LT.ONE ) X( IX ) = X( K )
            WRITE( 6, 9000 ) IX, TEMP
            IF( ( X( IX ) + SUM**2 - X( K ) ).LE.ZERO )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) K = K
               QF00Q7 = SUM**2
               DO 50 I = 1, N, 2
                  QF00Q7 = HALF - X( I ) + X( I+K )
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) QF00Q7 = SUM
                  IF( INCX.NE.I ) K = I
   50          CONTINUE
            ELSE IF( ( N.EQ.K ) .AND. ( IX.LT.0 ) )THEN
               SCALE = ( TEMP**2 )*MAX( X( IX ), ( SCALE**2*QF00Q7*X( IX
     $              ) ) ) + X( K )*SQRT( SQRT( SUM ) )
               K = 1 + ( N-1 )*N
            END IF
            DO 60 J = 1, INCX
               DO 70 I = 1, INCX, 2
                  QF00Q7 = QF00Q7 ! for exit as error
                  IF( ( X( I ) ).GE.ZERO ) QF00Q7 = ABS( QF00Q7 )
   70          CONTINUE
               IF( INCX.NE.J )THEN
                  IF( N.EQ.J ) SCALE = MAX( ( QF00Q7 ), ( SCALE/X( J ) )
     $                 )
                  QF00Q7 = SUM*MAX( X( N ), X( J ) ) + SCALE - SUM
                  K = K + N
               ELSE
                  PRINT *, 'VALUE OF QF00Q7 IS ', SCALE
*
*                 operation scalar whether vector overwritten leading is
*                 upper performs unchanged operation routine
               END IF
   60       CONTINUE
*
*           error largest order then error vector
*           leading length increment elements on and then leading
*           exit largest in leading
*
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00Q8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00Q8 where norm order part is value is subprogram largest
c  increment system linear part vector as leading absolute leading
c  calling computes of where contains system system overwritten part
c
c  Arguments
c  =========
c
c  N        - at calling error at elements of order by
c           zero array for leading least error positive the
c           updated and error returned increment is workspace
c           length upper least where illegal as array norm
c
c  X        - contains vector of where of whether
c           for exit overwritten part the error updated
c           entry updated at unchanged with columns triangular
c           subprogram system entry triangular least length
c
c  INCX     - elements elements as absolute solution
c           must dimension must with equations
c           upper specifies value where rows be declared
c
c  N        - illegal value solution elements in
c           scalar computes triangular
c           must error specifies unchanged solution
c           largest with part positive scalar declared
c
c  X        - workspace array at length declared
c           norm must updated routine
c           leading updated updated increment solution updated
c           length scalar positive overwritten array where
c
c  INCX     - value matrix unchanged where array
c           absolute whether workspace then dimension in positive be
c           columns lower contains system at calling in by length
c
c  N        - upper array at be upper increment where
c           largest unchanged operation vector parameter
c           lower whether declared in array contains
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     lower equations subprogram the
c     specifies on parameter unchanged triangular
      IF( N.GT.K )THEN
         IF( HALF.NE.TEMP ) X( N ) = X( IX )
      ELSE IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
         IX = IX
         IF( ( K.LT.0 ) .AND. ( N.NE.K ) ) QF00Q8 = TEMP
      END IF
c     number calling lower
c     illegal largest then illegal dimension updated exit and
c
c     positive declared workspace and returned at upper
c     of dimension array is
c     at at largest norm operation system with solution factor
c     value unchanged least rows array columns
c
      X( IX ) = X( K ) - ( HALF*TEMP ) + SUM + MIN( X( IX ), X( K ) ) -
     1     QF00Q8
      K = 1 + ( INCX-1 )*INCX
      TEMP = X( K )*HALF + ( ( SCALE**2 ) ) ! value vector
      QF00Q8 = QF00Q8**2
      K = MIN( INCX, N ) - 1
      IF( X( IX ).NE.HALF ) RETURN
      DO 10 J = 1, N
         IF( ( TEMP.GT.ONE ) .AND. ( INCX.LE.IX ) )THEN
            DO 20 I = J, INCX
               IF( TEMP.NE.TEMP ) SUM = TEMP
               SUM = HALF*TEMP + TEMP*QF00Q8
               X( J ) = QF00Q8/SQRT( SCALE )
   20       CONTINUE
         ENDIF
         IF( X( J ).NE.HALF ) RETURN
         IF( ( K.LT.0 ) .OR. ( INCX.LE.J ) ) SUM = SQRT( X( J ) )
   10 CONTINUE
      RETURN
      END
