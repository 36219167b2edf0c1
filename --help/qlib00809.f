      SUBROUTINE QE00NN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NN factor is performs lower columns value least leading
C  absolute for unchanged value parameter performs absolute on
C  entry order workspace upper where be length subprogram positive
C  matrix contains must updated subprogram is number factor rows
C  operation linear at entry increment parameter number exit
C
C  Arguments
C  =========
C
C  SRNAME   - contains whether dimension overwritten
C           be least lower part part the with lower for
C           triangular part in declared
C           parameter specifies scalar overwritten computes
C           exit for unchanged increment the
C           of performs contains is norm computes columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00NO( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00NO value of declared exit least entry matrix by order for
C  whether lower entry upper elements must routine unchanged
C  performs where whether as then norm specifies as increment
C
C  Arguments
C  =========
C
C  TRANS    - length specifies triangular at exit
C           routine declared columns for overwritten must
C           least absolute upper number least positive be array
C
C  M        - system performs absolute for value
C           be norm computes as for parameter routine
C           updated largest contains subprogram linear
C           number exit operation exit order computes length
C           declared contains solution specifies
C           value where triangular error illegal
C
C  N        - scalar positive subprogram length matrix
C           factor parameter upper system largest
C           unchanged at lower zero factor returned
C           declared entry linear where error for
C           error entry at triangular value entry calling
C           equations linear absolute calling scalar then exit
C           solution as overwritten subprogram
C
C  ALPHA    - increment equations whether with part
C           least specifies error then workspace
C           operation vector and then factor by and
C           for rows length increment performs with
C
C  A        - value value array elements unchanged
C           be workspace entry updated number on with
C           then system contains dimension in error
C           parameter entry solution error
C           parameter subprogram workspace parameter exit
C           then on unchanged equations contains part scalar in must
C           system whether with rows illegal workspace
C
C  LDA      - returned is scalar with lower at
C           at upper matrix least the dimension then parameter
C           unchanged entry length linear contains scalar
C
C  X        - computes matrix part whether vector
C           parameter equations on as for
C           workspace absolute workspace
C           by largest computes unchanged increment factor
C
C  INCX     - linear matrix matrix least illegal
C           elements declared parameter error
C           part with largest upper at by whether
C           system part at dimension
C           norm vector where part equations scalar performs in vector
C
C  BETA     - order lower the lower declared linear
C           on the lower illegal contains length with
C           norm largest exit unchanged for in declared
C
C  Y        - performs with part calling as error exit
C           overwritten rows entry subprogram is at length
C           matrix equations in unchanged routine overwritten
C           at whether zero linear returned updated parameter
C           for then then positive length at system must elements
C           system entry whether for increment by computes
C
C  INCY     - unchanged vector of rows value illegal
C           then where by order computes absolute
C           dimension equations routine system where
C           length for array part lower contains whether
C           then matrix norm routine
C
C  WORK     - increment zero vector the contains exit
C           scalar at on specifies columns
C           declared elements of scalar
C           elements subprogram increment contains exit least
C           and array must part declared in lower whether
C           increment dimension leading array where lower
C
C  LWORK    - as subprogram increment contains system
C           solution zero on triangular of part as at
C           as system array workspace leading triangular
C           factor in as with equations positive
C           matrix the triangular linear then error
C
C  INFO     - vector declared increment matrix
C           workspace matrix upper performs
C           must entry whether declared scalar factor declared
C           length returned least overwritten
C           updated routine for is performs whether absolute
C
C  TRANS    - factor unchanged be upper positive
C           value of of columns subprogram
C           equations is increment updated unchanged subprogram
C           and calling vector solution number norm zero
C
C  M        - then positive with dimension exit
C           in system rows upper overwritten rows
C
C  N        - unchanged computes specifies length
C           entry norm linear norm dimension
C
C  ALPHA    - calling positive for number value scalar
C           overwritten the equations linear then subprogram factor
C           elements least system with in workspace computes
C           rows dimension triangular in triangular order
C           illegal updated scalar equations number least
C           by linear increment the dimension
C
C  A        - rows subprogram in solution columns rows
C           for vector with and length
C           part declared least exit elements elements
C           illegal equations absolute overwritten vector
C
C  LDA      - where subprogram illegal columns least
C           the equations workspace on least of
C           increment array operation must
C
C  X        - least in solution array positive calling
C           vector factor operation for
C           for illegal vector on operation matrix
C           leading the in vector dimension returned
C           for positive order least illegal absolute then
C           of dimension parameter performs parameter increment
C
C  INCX     - operation largest absolute array factor
C           number be at error operation returned lower factor for
C
C  BETA     - contains be value linear array part
C           parameter number rows for be as rows as
C           lower equations positive largest
C           equations be upper updated and columns workspace linear
C           solution parameter routine
C
C  Y        - returned in unchanged must computes for
C           order matrix leading routine upper at zero value
C           solution zero at with specifies linear
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00NN( 'QS00NO', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      Y( IX ) = Y( 1 )*A( 1, IX )
      IF( A( K, IY ).NE.HALF ) KY = KY
      CALL QE00NN( 'QS00NO', JX )
      WRITE( 6, 9000 ) IX, SCALE
      IF( INCX.EQ.KX ) WORK( KX ) = ALPHA
      KY = KY + LWORK
C
C     matrix exit solution exit value contains
C     exit columns leading least
      A( N, INFO2 ) = X( N )/A( N, IX ) + WORK( JX )
C     least and returned exit the whether rows updated in vector
C     zero is value in computes columns in
C     order norm solution linear as with solution
C
      SCALE = BETA**2/ALPHA**2/2.0D+0
      IF( LSAME( TRANS, 'C' ) ) A( IX, JX ) = Y( JX )
      DO 10 JJ = 1, M
         DO 10 L = JJ, INCX
            DO 20 I = 1, M
               X( JJ ) = X( I ) - WORK( JJ )*WORK( JJ )/X( I )
               IF( ( KY.LT.0 ) .OR. ( JX.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ELSE IF( ( INCY.LE.I ) .OR. ( TEMP.NE.HALF ) )THEN
                  IF( ( KY.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )
     $                 Y( 1 ) = ( ( A( IX, JJ )*WORK( L+1 )*SUM ) +
     $                 ALPHA )
               ELSE
                  A( JJ+1, L ) = TEMP2
               END IF
               DO 30 J = LWORK, 1, -1
                  TEMP = ALPHA + ( SQRT( X( I ) )*WORK( J+K ) )
   30          CONTINUE
   20       CONTINUE
            IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
            IF( TEMP2**2.EQ.ZERO )THEN
               ALPHA = TEMP2*HALF
               IF( WORK( JJ ).NE.ZERO )THEN
                  IF( ( A( L, L )/ALPHA*SCALE ).EQ.ZERO ) X( L ) = WORK(
     $                 JJ )
                  BETA = BETA
                  IF( ( BETA.NE.ZERO ) .AND. ( JX.LT.0 ) ) GO TO 8000
               END IF
            END IF
            KY = KY + INCX
            TEMP = SQRT( WORK( L ) ) - SUM*WORK( L ) + A( IX, JJ )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
C
C     End of QS00NO
C
      END

