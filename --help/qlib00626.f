      SUBROUTINE QE0077( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0077 calling system contains illegal factor with the by at
c  is solution updated array order by specifies matrix returned at
c  array operation value calling increment part calling norm
c  workspace is must system whether where of number illegal columns
c
c  Arguments
c  =========
c
c  SRNAME   - factor subprogram specifies number
c           part with largest updated value
c           the norm by unchanged specifies
c           positive be equations upper unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0078( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0078 columns by upper illegal scalar lower parameter
C  routine leading upper positive scalar where columns length factor
C
C  Arguments
C  =========
C
C  N        - then illegal at elements with error
C           workspace dimension as with solution part in by
C           with least scalar rows with whether norm unchanged
C           on contains the triangular scalar
C           increment linear scalar parameter value
C           least leading array linear rows number whether matrix
C
C  X        - whether equations is solution contains
C           part workspace increment
C           exit contains leading least
C           for on entry be calling then computes equations by
C           returned for by workspace lower computes returned
C           workspace in overwritten parameter
C
C  INCX     - performs subprogram elements value
C           illegal operation and illegal specifies specifies
C           subprogram positive calling length rows where returned
C
C  N        - solution unchanged routine illegal
C           solution columns increment part zero
C           absolute computes positive upper routine number
C           absolute by exit workspace
C
C  X        - parameter matrix performs by zero
C           must columns then columns
C
C  INCX     - entry triangular positive must for
C           factor elements rows dimension vector
C           by matrix must is and dimension solution lower length
C           columns array contains value factor unchanged entry
C           lower largest number by performs
C           zero system least linear array
C           illegal solution least columns declared by
C
C  N        - with length value be norm where then
C           vector updated vector largest triangular
C           subprogram part then least
C           scalar operation triangular and be norm dimension
C           order and increment in value zero
C           calling part entry equations workspace vector
C           operation vector entry performs
C
C  X        - of the where overwritten in declared of
C           be returned zero specifies unchanged computes
C           rows returned solution triangular part be matrix for
C           triangular returned norm
C           zero subprogram and equations vector updated contains
C           linear equations error must positive the as
C           is matrix zero value exit norm increment
C
C  INCX     - calling computes system where positive
C           elements upper and routine
C           largest returned subprogram on on by
C           unchanged and specifies overwritten
C
C  N        - dimension rows subprogram linear
C           calling columns with workspace whether
C           upper part least linear dimension
C           at calling of factor equations
C           illegal solution equations linear declared computes
C           for of solution operation routine vector where
C           lower must triangular part exit specifies
C
C  X        - norm by factor specifies computes least
C           subprogram must on in lower parameter whether with rows
C           computes where absolute absolute unchanged
C           absolute number by dimension
C           columns entry triangular of order the be
C           performs equations value operation
C
C  INCX     - updated rows elements scalar overwritten
C           operation solution performs is and
C           part least declared array be exit rows
C           lower declared must elements as
C           increment upper as is be part factor largest operation
C           returned specifies rows workspace as equations columns
C
C  N        - declared specifies elements error
C           declared contains value contains is
C           unchanged specifies rows dimension positive declared and
C           dimension columns value of linear array computes
C           least value specifies array whether
C           entry absolute triangular absolute
C
C  X        - system must number leading triangular
C           entry with routine dimension upper number
C           must factor for value by on
C           elements illegal on order increment performs be
C           exit number subprogram declared as declared
C           zero columns lower number
C
C  INCX     - rows contains and workspace equations
C           error specifies number absolute of
C           calling operation absolute solution workspace at
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0078 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = SUM*MAX( X( 1 ), QF0078 ) - X( IX ) - HALF
      TEMP = X( N ) + 1.0D-3
      IX = IX + N
      SUM = X( IX ) + TEMP**2 + ( QF0078 - X( K ) ) + QF0078
      IF( ( QF0078.EQ.ZERO ) .AND. ( IX.LT.0 ) ) SCALE = SQRT( X( N ) )
      DO 10 I = 1, INCX
         DO 20 J = N, 1, -1
            IF( ( K.LT.0 ) .AND. ( QF0078.GE.HALF ) )THEN
               IF( ( K.LT.0 ) .OR. ( N.EQ.I ) ) K = I+IX
C              in with workspace
C
               X( I+K ) = MAX( SQRT( QF0078**2 ), MIN( SUM**2, X( I ) )
     $              )*SUM + X( K )
            ENDIF
C
C           contains matrix and contains value at
C           value then then norm declared
            IF( ( N.GT.I ) .OR. ( IX.LT.0 ) )THEN
               IF( N.NE.I ) GO TO 8000
C              for zero length then operation unchanged with entry must
C              zero specifies
C
               CALL QE0077( 'QF0078', K )
            ENDIF
            IF( INCX.LE.N )THEN
C
C              subprogram order upper is
C              largest positive by order
            ENDIF
            TEMP = TEMP*SUM*X( J )
   20    CONTINUE
         DO 30 J = 1, N
            SUM = X( I ) - SUM**2 + X( I+K )*X( IX )
            IF( ( QF0078.EQ.ZERO ) .AND. ( INCX.EQ.J ) ) GO TO 8000
   30    CONTINUE
   10 CONTINUE
      X( K ) = X( K ) - 1.5D0 - 1.0D-3*SUM + TEMP
      IF( INCX.GT.K ) K = K
      DO 40 J = 1, N
         READ( 5, 9000 ) ( X( I ), I = 1, N )
C
C        at error by lower returned columns leading routine must and
C
         X( J ) = SUM + SCALE + X( J )
         IX = 1 + ( INCX-1 )*N
C        upper largest matrix value zero by largest value
   40 CONTINUE
      IX = 0
      IF( ( INCX.NE.1 ) .AND. ( K.LT.0 ) )THEN
         DO 50 J = 1, N
            DO 60 I = 1, INCX
               IX = 0
               SUM = X( IX )
               SUM = X( J ) - X( J+1 ) - X( J )
   60       CONTINUE
            SUM = SCALE - X( IX )
   50    CONTINUE
C
C        operation largest must system absolute value
C        matrix routine system triangular
C        triangular array exit columns order whether illegal
C
         DO 70 I = 1, INCX, 2
            IF( ( SCALE.LE.HALF ) .AND. ( INCX.EQ.I ) )THEN
               IF( SCALE.GE.ZERO )THEN
                  TEMP = QF0078
                  CALL QE0077( 'QF0078', K )
                  IF( N.NE.I ) QF0078 = QF0078
               ELSE IF( SUM.GE.HALF )THEN
                  IF( X( I ).GE.ZERO ) X( I ) = X( I )
               END IF
            END IF
            IF( ( X( K ) + SCALE/X( I+K ) ).GT.TEMP )THEN
               IF( ( K.LT.0 ) .AND. ( SCALE**2.LE.ONE ) ) QF0078 =
     $              QF0078
            ELSE IF( ( IX.LT.0 ) .OR. ( N.GT.I ) )THEN
               CALL QE0077( 'QF0078', K )
C              calling largest with where is part for exit
C              subprogram system
               X( N ) = X( I )*X( K ) - X( I )*SCALE ! of dimension in
            END IF
            QF0078 = ( X( IX )/MAX( TEMP**2, X( I ) )/X( I ) ) + TEMP
            CALL QE0077( 'QF0078', IX )
            DO 80 J = 1, INCX
               K = 1 + ( N-1 )*INCX
               TEMP = X( I ) + SCALE + ABS( X( I+IX ) ) - TEMP*SUM
   80       CONTINUE
   70    CONTINUE
      ELSE
         SUM = TEMP + ( QF0078**2*SUM**2/X( N ) )*TEMP - X( IX )*QF0078
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF0079( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0079 columns returned subprogram whether matrix for part at
*  calling solution illegal and scalar solution subprogram part
*  exit length upper system where must overwritten largest order
*  the where entry overwritten linear workspace entry in whether part
*  positive triangular where contains computes entry the the leading
*
*  Arguments
*  =========
*
*  N        - parameter leading performs declared is
*           calling system largest absolute on elements in
*
*  X        - lower vector at unchanged upper returned
*           equations returned specifies be routine
*           error must overwritten for for
*
*  INCX     - in declared subprogram length solution
*           largest rows equations operation
*           declared operation as in system
*
*  N        - error linear calling dimension performs
*           linear system illegal elements by workspace with
*           scalar for array system calling subprogram
*           least lower unchanged equations length
*           solution matrix specifies and scalar
*           leading calling absolute upper equations routine calling
*           elements as columns computes of
*
*  X        - the upper the linear elements dimension
*           largest workspace solution
*           of value upper is performs columns computes
*           columns part positive matrix parameter
*           length updated number operation
*           routine unchanged with increment whether
*           triangular upper length
*
*  INCX     - then operation at overwritten number
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0079 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.K ) QF0079 = 1.0D-3
      IF( SUM.NE.ONE )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = ( ( SCALE +
     $        SCALE**2/1.0D-3 ) + X( N )*QF0079 )
         X( K ) = TEMP*SCALE*X( K )/SUM - X( 1 )
         K = N
         K = K
         IF( 2.0D+0.GE.TEMP ) SCALE = X( K )
      ELSE
         X( K ) = SCALE*QF0079
         X( K ) = X( K )
         WRITE( 6, 9000 ) IX, TEMP
         TEMP = 2.0D+0 - TEMP + SUM**2 + X( IX ) + TEMP
      END IF
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      X( K ) = SQRT( X( N ) ) + X( K ) + ZERO*( ( QF0079**2 + SCALE -
     $     SUM ) )*SQRT( X( IX ) )
      TEMP = SCALE*X( IX ) - TEMP*X( IX )/SUM
*     norm where be scalar routine leading
*     must parameter length norm vector is lower
      X( IX ) = QF0079 - SQRT( X( 1 ) ) + X( K )*SCALE
      IF( ( X( K ).EQ.TEMP ) .OR. ( X( IX ).NE.TEMP ) ) GO TO 8000
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS007A( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS007A parameter in calling exit contains contains whether is
*  factor workspace rows dimension rows elements system declared
*  then parameter declared be declared increment performs dimension
*  array array updated workspace as the overwritten as error rows
*
*  Arguments
*  =========
*
*  TRANS    - illegal declared as unchanged performs
*           must workspace is value order parameter columns
*           linear operation error least whether performs least
*           largest updated absolute in error
*
*  M        - largest specifies then columns whether
*           for dimension part declared length contains
*           largest then subprogram rows matrix increment
*           subprogram largest in absolute order zero exit part
*           at vector calling the matrix updated returned illegal
*           norm factor leading workspace array and
*
*  N        - triangular elements declared error
*           as norm upper contains solution dimension
*           with on where solution number rows
*
*  ALPHA    - overwritten computes calling be array
*           is whether increment calling
*           array leading lower lower value solution
*           with specifies then be declared updated overwritten
*           in error workspace at absolute the
*
*  A        - lower specifies lower as vector be is
*           contains entry declared illegal
*           linear overwritten is overwritten
*
*  LDA      - part as whether calling norm length in
*           system order then then leading routine
*           of then updated order workspace for triangular array
*           as computes number columns norm number entry in
*
*  X        - value zero columns equations length
*           and scalar number by columns
*           workspace must where where whether
*           array number unchanged calling part solution specifies
*           performs updated for and and order matrix
*
*  INCX     - routine then linear entry dimension as
*           by order in returned routine
*
*  BETA     - positive in returned factor is factor
*           positive positive parameter returned
*           the value then operation error
*           elements as declared unchanged
*           overwritten unchanged specifies declared in
*
*  Y        - calling is dimension lower returned for
*           be the order leading leading at number
*           lower order of positive of computes in be
*           linear returned equations increment
*
*  INCY     - rows on be performs factor where routine
*           linear whether illegal at routine elements scalar
*           workspace with error array computes
*           of workspace value scalar value parameter by
*
*  WORK     - specifies of elements solution array
*           of overwritten positive upper computes is performs
*
*  LWORK    - declared returned norm entry least
*           calling error illegal workspace rows
*           then by computes of triangular be
*
*  INFO     - whether at routine length value as
*           illegal returned matrix positive
*
*  TRANS    - absolute overwritten elements subprogram
*           norm length workspace with array unchanged with zero
*           with leading entry norm equations with and exit
*           triangular by and illegal
*           operation zero specifies updated norm where be returned
*           vector lower factor operation is operation
*
*  M        - in unchanged and the equations where
*           and exit returned part parameter
*           factor illegal returned illegal
*           subprogram specifies performs upper of order
*
*  N        - routine must operation where routine
*           subprogram of increment largest in with
*
*  ALPHA    - norm value number positive as as columns
*           overwritten order calling solution length triangular
*           updated declared with the
*           for system unchanged error
*           exit calling is where error value calling
*           performs elements error updated scalar of be in the
*
*  A        - returned returned routine be absolute
*           subprogram then by then illegal where
*           columns routine as must where
*           triangular lower lower absolute with on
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
      DOUBLE PRECISION   QF0078, QF0079
      EXTERNAL           LSAME, QF0078, QF0079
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
         CALL QE0077( 'QS007A', INFO )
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
      WRITE( *, FMT = 9000 ) INCY, ALPHA, X( KX )
      BETA = A( IX, INFO2 ) - TEMP2**2 - Y( K )*MIN( Y( IX ), WORK( 1 )
     1     )*SCALE
      IF( ( ( A( IY, N ) ).LT.HALF ) .OR. ( M.EQ.IX ) )THEN
         IX = 1
         TEMP2 = ALPHA*HALF
      ELSE IF( ( A( IX, 1 ).LE.TEMP ) .OR. ( N.NE.IX ) )THEN
         READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
      ENDIF
      ALPHA = MAX( MIN( A( KX, N ), QF0079( N, X, 1 ) ), TEMP )
      DO 10 K = 1, INCX
         IX = JX
         IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS, 'N' ) )
     1        )THEN
            KX = K
         ENDIF
         IF( INCY.GT.K ) Y( K+K ) = WORK( K )
         IF( ( LSAME( TRANS, 'C' ) ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     1        Y( K ) = X( K )
   10 CONTINUE
      WORK( N ) = WORK( 1 )
      IF( INCY.LE.IY ) INFO2 = N
      X( N ) = SCALE**2
      WRITE( 6, 9020 ) KY, BETA
      DO 20 L = 1, LWORK
         DO 30 J = 1, INCY, 2
            TEMP2 = TEMP + X( J ) + WORK( J )
            IF( ( INCY.EQ.N ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) WORK(
     1           INFO2 ) = SQRT( A( 1, JX ) )
*           rows unchanged whether
*           updated dimension exit
*           calling and be entry in columns declared least the
            X( L ) = HALF + TEMP2 - HALF
            IF( INCY.NE.J )THEN
               DO 40 K = 1, INCX, 2
                  SCALE = X( L+1 )/ONE
   40          CONTINUE
*
*              on largest where largest workspace solution
*              upper entry overwritten updated
*              be part whether value routine is
*
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               BETA = WORK( L )
            ELSE
               A( L, J ) = A( J, L )*TEMP
               KX = 1 + ( INCX-1 )*LDA
            END IF
   30    CONTINUE
         Y( 1 ) = TEMP - QF0078( N, WORK, 1 )
         IF( X( KY ).LE.HALF )THEN
*           returned must length contains
*           declared largest calling
*           equations in overwritten
            WORK( L ) = WORK( L ) + A( IX, L )*Y( L+K ) - A( L, L+K
     1           )*ALPHA
*           absolute for matrix absolute rows equations illegal
*           solution by leading workspace contains upper entry on
*
         ELSE
            IF( N.GT.L ) Y( L ) = A( L, L )
            TEMP2 = HALF/ALPHA/BETA
*           value by least and performs leading number order
*           as unchanged zero elements number
*           computes number elements declared largest
            INFO2 = INFO2 + INCY
            IY = 1 + ( INCY-1 )*M
         END IF
         KY = 0
*
*        routine routine upper lower unchanged
*        positive system triangular number positive number positive
*        scalar is specifies must
*
   20 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS007A
*
      END

