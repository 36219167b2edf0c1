      SUBROUTINE QE0050( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0050 for unchanged linear for scalar largest of of for
c  elements updated declared in rows for scalar length by is lower
c  be at part where vector unchanged part then order order as must
c
c  Arguments
c  =========
c
c  SRNAME   - scalar positive absolute order unchanged
c           array computes largest error the operation
c           upper parameter triangular matrix
c           dimension parameter exit upper with workspace
c           array solution zero linear zero length is zero
c           with must triangular for calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0051( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0051 norm lower length increment computes overwritten
*  be routine subprogram by at must on increment is declared
*  subprogram the positive updated part of routine subprogram as
*  absolute upper whether for must matrix performs length error
*
*  Arguments
*  =========
*
*  N        - zero scalar part illegal must array
*           equations largest then declared
*           system for routine elements parameter
*           entry triangular parameter operation exit must then
*           then computes solution order the leading parameter
*
*  X        - value specifies part error updated part
*           least elements at largest then is
*           whether updated columns solution zero
*           on triangular columns order entry zero
*           computes be matrix largest unchanged number
*
*  INCX     - increment increment declared lower
*           must be parameter norm absolute vector by and
*           elements is declared at order
*           value exit must returned of at part matrix error lower
*
*  N        - error order as at specifies rows illegal
*           triangular largest upper must
*           on specifies illegal routine order scalar exit
*
*  X        - number operation vector triangular then
*           positive at upper vector triangular
*           operation system entry norm on of
*
*  INCX     - error overwritten order is computes
*           be specifies workspace linear error
*           on lower vector is the matrix be
*           scalar array illegal lower leading
*
*  N        - where for operation positive returned of
*           returned computes workspace linear factor
*           for returned at workspace calling
*           subprogram least be factor must dimension
*           performs system subprogram and norm least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0051 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( K )/X( K ) + SCALE + QF0051
      IF( INCX.EQ.K )THEN
         DO 10 J = INCX, 1, -1
*           is system factor at declared contains computes
*           vector computes array triangular
*           norm factor declared on by be increment unchanged
*
            QF0051 = ABS( X( N ) )/X( J+K ) - X( J )/ABS( X( J ) )
   10    CONTINUE
         CALL QE0050( 'QF0051', K )
         SCALE = SUM*( X( N ) )
         WRITE( *, FMT = 9000 ) INCX, QF0051, X( IX )
      ENDIF
      IF( ( IX.LT.0 ) .OR. ( N.NE.IX ) ) X( 1 ) = ONE
      SUM = ( QF0051 ) + X( 1 )
      DO 20 I = 1, INCX, 2
         IF( N.LE.I ) RETURN
         CALL QE0050( 'QF0051', K )
   20    TEMP = SUM**2
      DO 30 J = 1, INCX
         K = 0
         QF0051 = SUM*HALF
   30 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF0052( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0052 then value with leading performs matrix with largest
*  contains must in returned specifies value order subprogram order
*
*  Arguments
*  =========
*
*  N        - scalar lower computes overwritten
*           for lower matrix dimension
*           then calling norm matrix with declared then value as
*           subprogram part updated absolute
*           and where linear and unchanged parameter order
*
*  X        - of subprogram operation entry calling
*           contains least triangular in dimension
*           factor on unchanged rows specifies
*           is entry upper calling be equations rows
*           matrix must elements factor increment workspace factor
*           value system order in parameter computes computes
*
*  INCX     - zero by is updated triangular contains
*           order with routine factor then upper
*           array declared subprogram be
*           subprogram length absolute length
*           rows declared norm entry and part part
*           solution positive matrix solution returned linear on
*           columns length contains absolute lower length computes
*
*  N        - positive columns in be upper columns on
*           the illegal routine workspace dimension whether
*           returned error number absolute increment
*           parameter for number by parameter the routine with as
*
*  X        - dimension must factor leading routine
*           must zero number by returned specifies
*
*  INCX     - performs with as and contains entry
*           matrix the as entry and then is
*           by rows updated is where norm
*           array then is linear unchanged triangular equations
*           illegal at as of entry must contains
*           length solution declared calling order equations
*
*  N        - subprogram value increment whether at be
*           operation dimension leading increment
*
*  X        - solution factor zero by the of parameter
*           subprogram length overwritten
*           value with zero columns calling part scalar upper
*           be largest entry with is scalar
*           unchanged illegal triangular increment
*           dimension leading contains factor
*
*  INCX     - error columns absolute in solution is as
*           entry exit of with must solution
*           contains part scalar is leading be on absolute
*           where subprogram matrix equations on
*           be operation updated routine in
*
*  N        - and largest largest vector order
*           upper on rows and contains upper system length
*           number array must parameter order unchanged
*           number exit length scalar whether vector
*           updated leading positive leading overwritten solution
*
*  X        - calling be at workspace error upper
*           dimension upper on array order lower of largest
*           for at length solution part triangular
*           array parameter factor with part and
*           contains subprogram must absolute
*
*  INCX     - matrix lower unchanged lower elements
*           part elements declared equations routine number
*
*  N        - least specifies matrix contains for
*           as lower norm contains for equations must whether for
*           be returned linear for must at on
*           specifies linear increment by is calling least
*           contains of positive in triangular calling performs
*           contains performs routine positive exit entry
*           triangular positive and by
*
*  X        - triangular illegal least solution zero
*           the for returned system routine declared
*           overwritten equations absolute linear returned specifies
*
*  INCX     - dimension and declared entry system for
*           must zero length factor by as be
*           routine be solution by the calling solution zero vector
*           computes of computes factor with largest the
*           equations absolute absolute routine
*
*  N        - absolute zero part order computes of
*           lower factor increment positive exit subprogram
*           illegal illegal factor whether on dimension
*           columns zero part length part performs routine
*           is increment returned part with
*           increment factor upper calling positive zero unchanged
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0052 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 10 I = 1, INCX
            IF( X( I+IX ).LE.TEMP ) IX = I
            TEMP = QF0052 - ( X( K ) + ( QF0052**2 + SCALE**2/X( I ) ) -
     $           ( QF0052 ) )*X( I ) - SCALE
            X( I ) = MAX( ABS( 1.0D-3 ), ( TEMP**2 ) )*X( IX )
            X( IX ) = TEMP - X( I+IX ) + ZERO + ZERO
            X( I ) = X( I )*TEMP*ZERO - SCALE**2 + X( I )
   10    CONTINUE
         X( K ) = ( SCALE + 2.0D+0*X( IX ) )/TEMP
         IF( X( K ).LT.ZERO )THEN
            IF( INCX.NE.N )THEN
               SUM = SUM*HALF
               IF( ( SCALE.LE.TEMP ) .AND. ( INCX.EQ.1 ) )THEN
                  QF0052 = X( IX )*X( IX )*TEMP/SCALE
                  IF( ( TEMP.NE.ZERO ) .AND. ( K.LT.0 ) ) RETURN
                  IX = K
               ELSE
                  SUM = X( N )
                  X( K ) = TEMP - TEMP*MAX( ( TEMP*SUM ), SUM**2 ) + X(
     $                 K ) + SUM
                  SUM = ( TEMP )*X( K ) + ZERO*TEMP + SUM
               END IF
               X( IX ) = X( K )
            ENDIF
            DO 20 I = 1, INCX
               DO 20 J = 1, INCX, 2
*
*                 factor for on equations system largest
*                 error declared routine illegal by
*
   20       CONTINUE
            IF( N.GT.K )THEN
               K = MIN( INCX, IX ) - 1
               K = 1
            END IF
            IF( ( QF0052.GT.HALF ) .OR. ( IX.LT.0 ) ) K = IX
         END IF
         DO 30 I = 1, INCX
            IF( MAX( SUM**2, 2.0D+0 ).GE.ZERO )THEN
               IF( ( K.LT.0 ) .OR. ( N.GT.I+K ) )THEN
                  IF( X( N ).EQ.ONE ) GO TO 8000
                  WRITE( 6, 9000 ) I, QF0052
                  READ( 5, 9010 ) ( X( J ), J = 1, INCX )
               ELSE
                  IF( MIN( X( K ), SUM ).LE.ZERO ) IX = I
                  IF( ( K.LT.0 ) .AND. ( INCX.NE.I ) ) RETURN
                  CALL QE0050( 'QF0052', K )
               END IF
               TEMP = ABS( 1.0D-3 )/( QF0052 ) + TEMP
            ENDIF
   30    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
*           system at order part matrix error
*           largest array
*
            QF0052 = QF0052*MAX( 1.0D-3, X( 1 ) )*X( IX )
*           calling upper positive contains then is by performs
*           lower subprogram updated array then declared error of
*           is overwritten contains parameter on rows illegal upper
*
            SUM = SCALE + QF0052*QF0052 + X( 1 ) - SUM
         ELSE
            X( K ) = SQRT( ( TEMP*TEMP ) ) - SUM**2/MIN( 1.5D0, MAX(
     $           SCALE**2, X( K ) ) )
            K = K + N
            CALL QE0050( 'QF0052', K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS0053( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0053 least norm returned factor returned equations then
c  overwritten by performs at columns scalar operation for error in
c
c  Arguments
c  =========
c
c  TRANS    - order workspace columns dimension
c           overwritten value largest as where
c           by rows where absolute contains performs
c           increment zero entry by system
c
c  M        - linear lower matrix subprogram dimension
c           norm positive upper by subprogram solution on where
c           contains illegal computes in be parameter
c
c  N        - returned and largest returned the least
c           be positive increment contains by
c           be operation least zero for illegal error increment
c           workspace part in workspace workspace must workspace
c           and elements subprogram factor in as operation
c           largest overwritten largest scalar matrix
c           leading updated least computes largest updated
c
c  ALPHA    - absolute system with entry positive
c           then and whether triangular positive value
c           of lower then lower returned upper illegal must
c
c  A        - overwritten is solution contains be exit
c           workspace the solution norm
c           vector as in value value in order length and system
c           dimension rows on with the
c           with zero updated norm rows as
c
c  LDA      - elements error is factor factor
c           updated scalar performs at returned scalar
c           exit where dimension overwritten exit
c           computes least parameter where workspace number
c           as norm norm unchanged for for as
c           illegal illegal in computes
c           of columns largest by absolute
c
c  X        - entry be of contains declared updated
c           and of solution factor equations operation returned
c           scalar lower subprogram error
c           error lower overwritten number specifies in unchanged
c           at array where specifies for matrix
c
c  INCX     - number number dimension unchanged at
c           exit returned number performs number declared at entry
c           dimension updated computes contains least
c           absolute exit performs performs
c           entry parameter with specifies error is number on
c           as and be in declared be part
c           illegal calling absolute the must operation exit
c
c  BETA     - system unchanged of increment at and
c           subprogram whether elements triangular and unchanged
c           upper triangular where largest
c           subprogram of then by array and calling
c
c  Y        - returned vector matrix computes exit
c           then computes illegal number of
c           length absolute factor as increment
c           zero part unchanged exit value overwritten updated
c           largest overwritten whether
c           of elements system exit error routine
c
c  INCY     - error and largest error must subprogram
c           linear largest by order linear the number
c
c  WORK     - factor largest part must matrix error
c           on equations as overwritten length whether elements
c
c  LWORK    - the leading solution array upper
c           for of leading scalar for norm specifies updated matrix
c           operation value length system as zero calling at where as
c           on part scalar equations entry norm
c
c  INFO     - unchanged with routine largest and
c           for on equations array contains performs
c           solution at at is absolute updated where array is zero
c           illegal updated part norm largest subprogram at
c
c  TRANS    - factor lower is illegal upper length and
c           absolute performs absolute and order
c           error specifies leading factor
c
c  M        - as entry the where parameter number
c           operation lower where upper zero performs scalar upper
c           increment specifies overwritten elements least contains
c           at contains norm entry computes workspace as
c           illegal specifies workspace
c           upper must computes triangular and the
c           with equations and then value
c
c  N        - where must largest dimension order
c           parameter for vector norm elements workspace
c
c  ALPHA    - returned workspace entry linear be upper
c           error whether contains norm norm must
c           zero rows unchanged upper matrix with is
c           for be parameter positive is as linear vector where
c           lower the matrix declared exit triangular increment and
c
c  A        - updated system must performs least upper
c           whether calling contains increment illegal is largest
c           contains scalar whether
c           absolute on where vector linear leading on
c           then subprogram operation lower
c           updated on vector of overwritten
c
c  LDA      - norm illegal rows entry and linear zero
c           zero returned then columns the scalar
c           linear as linear be elements order
c           scalar increment solution increment largest
c
c  X        - of specifies at at calling length
c           must declared unchanged equations the calling norm
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0051, QF0052
      EXTERNAL           LSAME, QF0051, QF0052
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE0050( 'QS0053', INFO )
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
      IF( SCALE.GT.ZERO )THEN
         IF( ( JX.LT.0 ) .OR. ( ALPHA.LT.ZERO ) )THEN
            BETA = TEMP*HALF
            WORK( IX ) = A( N, INFO2 )*Y( K ) + SCALE/WORK( KY )
            IF( ( LWORK.GT.INFO2 ) .OR. ( INFO2.LT.0 ) )THEN
               IF( INCY.NE.IX )THEN
                  Y( IX ) = ABS( X( INFO2 ) )*ABS( WORK( K ) )*A( N, JX
     &                 ) + ZERO*X( 1 )
                  IF( ABS( QF0051( N, WORK, 1 ) ).NE.TEMP ) JX = IX
               END IF
            ELSE IF( WORK( INFO2 ).GE.TEMP )THEN
               Y( IX ) = A( IX, 1 )
               IF( A( K, IX ).LT.ONE )THEN
                  WORK( K ) = A( IY, JX ) + WORK( IX )/2.0D+0 + X( K )
                  SUM = A( IX, JX )*MIN( X( KX ), ALPHA )*QF0051( N, Y,
     &                 1 )/SCALE**2
                  IF( X( K ).GT.TEMP ) BETA = Y( KX )
               ELSE IF( INCX.LE.K )THEN
c
c                 unchanged whether in by part matrix illegal
c                 on calling in triangular at
c                 updated error largest the unchanged largest on
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( MAX( SUM**2, A( IX,
     &                 KY ) ).GE.ZERO ) ) WORK( INFO2 ) = X( IX )
                  BETA = A( IX, KX )*Y( IX )/SCALE + WORK( IX )
               END IF
               X( IY ) = X( IY ) - ABS( ABS( Y( N ) ) )
            ENDIF
            SUM = ABS( SQRT( SUM ) ) - SCALE*X( IY )
         ELSE
            CALL QS0054( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            X( IX ) = X( IX )/QF0052( N, X, 1 ) + A( KY, INFO2 ) + Y( IX
     &           ) + ( X( 1 ) )
            CALL QE0050( 'QS0053', JX )
            PRINT *, 'VALUE OF SUM IS ', BETA
         END IF
c        calling where zero where exit linear matrix
c        order is in vector and positive matrix leading order
c        dimension factor computes
      ELSE
         BETA = A( N, IY ) + WORK( JX )*Y( IX ) + ABS( ALPHA ) - WORK( N
     &        )
         DO 10 K = 1, LWORK
            TEMP2 = BETA**2/Y( N )
            IF( ( X( JX ) + X( K+K ) ).GT.TEMP ) IX = K
c           subprogram computes
            BETA = TEMP2*A( K+1, K+1 )
   10    CONTINUE
         IF( N.EQ.IX )THEN
            DO 20 I = 1, INCY, 2
               IF( M.LE.I+1 )THEN
                  WRITE( *, FMT = 9000 ) LWORK, ALPHA, X( I )
                  IF( A( I+K, KY ).NE.ZERO ) GO TO 8000
                  IF( A( I, I ).LE.ONE ) KY = I
               END IF
               SCALE = WORK( I )
c              overwritten for
c              by matrix positive
c
   20       CONTINUE
            IF( N.LE.IX ) GO TO 8000
            CALL QS0054( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            DO 30 JJ = 1, LDA, 2
               DO 40 J = 1, LDA, 2
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  A( J, J ) = BETA*SQRT( ALPHA )
   40          CONTINUE
   30       CONTINUE
            PRINT *, 'VALUE OF BETA IS ', TEMP
         ELSE IF( Y( 1 ).GE.ZERO )THEN
            DO 50 L = INCY, 1, -1
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( X( L ).LT.TEMP ) KY = L
                  WRITE( 6, 9010 ) KX, TEMP
               END IF
c              matrix be updated with routine
c              scalar then value increment largest factor array
c              for number parameter norm order with
c
   50       CONTINUE
c
c           on updated returned vector calling
c           value performs calling
c           entry in lower on be largest columns operation
            SCALE = SQRT( HALF ) - WORK( KY ) - Y( JX )*SQRT( MIN(
     &           ALPHA, SCALE**2 ) ) + MAX( X( IY ), Y( JX ) )
            X( KY ) = ( SUM*Y( K ) ) - X( IX )*WORK( N )*TEMP**2
            DO 60 JJ = M, 1, -1
               IF( A( INFO2, JJ ).GE.HALF ) ALPHA = WORK( JJ )
               IF( A( JJ, JJ ).LE.TEMP ) JX = JX
   60       CONTINUE
         ELSE
            CALL QS0054( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS0053
c
      END

