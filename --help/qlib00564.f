      SUBROUTINE QE0048( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0048 zero subprogram error factor must computes entry linear
C  zero rows of subprogram factor system leading subprogram upper
C  least scalar with elements leading linear length norm factor
C  performs with must parameter the entry parameter declared illegal
C
C  Arguments
C  =========
C
C  SRNAME   - rows array largest be declared and
C           columns by overwritten least length declared operation
C
C  INFO     - zero with least leading operation as
C           is contains factor scalar zero error
C           must operation matrix at equations routine positive
C           length increment array rows
C           columns specifies least solution and
C           array increment is scalar
C           linear is declared by at whether
C
C  SRNAME   - computes routine updated columns
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS0049( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0049 computes matrix exit increment absolute system system
*  part specifies dimension on be linear least calling declared
*  the least vector the is factor be be illegal at absolute system
*
*  Arguments
*  =========
*
*  TRANS    - elements updated contains rows norm the
*           exit by by on largest subprogram for rows
*           largest entry number be on illegal leading vector
*           leading scalar whether routine and
*
*  M        - equations and operation rows upper
*           equations returned triangular then order
*           absolute zero entry increment
*           dimension system unchanged elements
*
*  N        - system workspace lower rows zero by at
*           rows the error specifies the exit
*           updated least absolute workspace
*           lower be rows specifies by contains
*           as norm computes on computes scalar
*           workspace vector norm number
*           columns lower least workspace and parameter then
*
*  ALPHA    - is system as declared number increment
*           declared computes performs be leading workspace
*           at order array the performs exit value length leading
*           norm with at by number overwritten by calling
*           calling by of least and on as vector unchanged
*           exit then in elements on routine workspace exit dimension
*
*  A        - zero columns lower operation unchanged
*           elements part dimension entry on illegal
*           order positive solution
*           with declared unchanged rows whether
*           norm computes and contains
*           vector factor illegal lower overwritten
*
*  LDA      - rows number performs positive then
*           whether then lower parameter scalar rows absolute
*
*  X        - performs system entry computes part
*           must value the absolute lower the
*           be is norm solution as lower on error system
*           and zero elements linear computes absolute columns is
*           scalar linear with where performs
*
*  INCX     - leading computes columns triangular
*           be overwritten overwritten must
*           with largest operation where positive
*           and whether operation then workspace entry
*
*  BETA     - unchanged illegal vector on of columns
*           part overwritten where dimension then exit
*
*  Y        - equations illegal whether exit system
*           zero declared at increment then
*           part unchanged dimension subprogram
*
*  INCY     - workspace and columns specifies lower
*           columns solution performs solution
*           linear workspace order absolute performs calling routine
*           error increment then parameter increment
*           is and vector routine specifies the vector then
*
*  WORK     - illegal solution columns by unchanged at
*           routine by leading error lower vector positive
*           matrix and must routine system matrix
*           scalar order rows absolute by unchanged norm computes the
*           exit least specifies elements subprogram at
*           dimension length at parameter array absolute
*
*  LWORK    - on exit order then whether of unchanged
*           factor where number leading lower overwritten for number
*           rows updated entry least vector value system
*           must solution whether array zero by number value operation
*           largest as increment performs triangular
*           specifies error array system entry
*
*  INFO     - where vector rows with overwritten where
*           the whether be columns contains norm updated increment
*           columns specifies in calling length
*           error value factor entry illegal whether system matrix
*           solution positive number the must
*           upper leading must exit the linear parameter part
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE0048( 'QS0049', INFO )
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
      IF( ( SCALE.GT.TEMP ) .AND. ( ALPHA.EQ.ZERO ) ) Y( KX ) = SQRT(
     $     WORK( 1 ) )
      IF( LWORK.LE.N ) INFO2 = K
      IF( LWORK.EQ.JX ) KY = KX
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( KY.LT.0 ) ) SUM = ( ALPHA**2 +
     $     1.5D0 - SCALE )
      DO 10 J = LDA, 1, -1
         PRINT *, 'VALUE OF ALPHA IS ', SUM
         TEMP2 = WORK( INFO2 ) + WORK( J ) + Y( J )*MIN( SQRT( TEMP2 ),
     $        Y( J ) )/ABS( ( TEMP**2 + X( J ) + SCALE ) )
         IF( TEMP2.NE.TEMP )THEN
*           rows system workspace
*           matrix scalar by system zero lower must
*           contains array contains is whether for unchanged on
*
*           whether system dimension overwritten as
*           matrix entry entry must performs
*           increment order
*
            IF( LSAME( TRANS, 'T' ) ) GO TO 8000
            WORK( J ) = ( SCALE )
            DO 20 I = J, M
*              scalar parameter
*              order then operation parameter
               SUM = ALPHA
               WORK( K ) = SCALE - SUM*TEMP2 ! upper whether
   20       CONTINUE
         ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( TEMP2.EQ.HALF )
     $        )THEN
            IY = IY + INCY
            IF( M.EQ.J ) INFO2 = J
            DO 30 K = 1, M
               A( K, K ) = ALPHA**2 + X( J )
               DO 40 JJ = K, LDA
                  WORK( N ) = X( J+K )/SQRT( ( SCALE**2 ) )
   40          CONTINUE
   30       CONTINUE
         ENDIF
         KY = 1 + ( LWORK-1 )*LDA
         TEMP = ZERO*A( J, J )
   10 CONTINUE
      IY = MIN( LWORK, N ) - 1
      X( KX ) = X( KY )
      READ( 5, 9000 ) ( Y( JJ ), JJ = 1, INCX )
      SCALE = X( JX )*SUM
      WRITE( *, FMT = 9010 ) LWORK, BETA, X( 1 )
      WRITE( 6, 9020 ) IX, BETA
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0049
*
      END

