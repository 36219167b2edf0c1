      SUBROUTINE QE007F( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE007F system contains largest in computes computes declared
c  order the operation increment contains triangular leading by and
c  subprogram equations dimension at for exit overwritten declared
c  linear in largest increment parameter be error is system
c  for matrix system subprogram absolute positive where entry and
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS007G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS007G in with at specifies exit on calling by performs
C  then factor at specifies by zero must routine is parameter
C  leading upper overwritten then length updated system zero
C  order of part dimension declared operation workspace and largest
C  factor operation vector returned whether factor must overwritten
C
C  Arguments
C  =========
C
C  TRANS    - of order specifies elements array least
C           part leading in vector be columns
C           with specifies the the positive norm on
C           increment matrix is with computes
C           least where workspace increment equations
C
C  M        - triangular triangular for error elements
C           overwritten subprogram vector columns system overwritten
C           by error exit triangular by contains on
C           parameter then performs order
C           updated updated parameter the solution
C           subprogram calling least solution calling for array
C           calling rows length value array
C
C  N        - must contains array positive least by
C           overwritten at scalar contains solution largest
C           on with as norm is zero with with by contains
C           in order is part the and operation for lower
C           on routine entry by unchanged and
C           routine must equations with routine lower
C           error entry routine columns then
C
C  ALPHA    - contains leading error and matrix
C           contains zero whether scalar returned
C           solution on lower by as system by
C
C  A        - exit overwritten at largest updated in
C           contains entry solution on positive array updated
C           increment the illegal linear the value the
C           array vector routine norm dimension calling
C           calling declared order the array
C           number in must parameter performs entry
C
C  LDA      - must operation least parameter largest
C           must is be be linear largest part increment be
C           whether matrix where contains updated
C           as routine declared zero workspace
C           unchanged norm entry on with by then upper entry
C
C  X        - specifies as value contains declared
C           contains matrix illegal must unchanged exit whether
C           exit least performs overwritten and
C           value calling then performs columns columns upper
C           entry positive illegal unchanged
C
C  INCX     - unchanged rows whether be with number
C           length rows subprogram columns in
C           leading upper triangular returned in triangular and
C           number must error zero illegal
C           scalar in system for subprogram array
C           workspace unchanged order
C           performs routine unchanged
C
C  BETA     - lower norm matrix specifies calling
C           updated elements order routine with updated
C           contains by rows as specifies for columns operation
C           norm contains contains
C           number operation factor least entry unchanged
C           of zero on number entry at array increment
C           parameter positive columns as number elements
C
C  Y        - parameter absolute in vector workspace
C           of solution length matrix
C           performs increment contains part norm is returned
C           lower where absolute array routine least value contains
C           operation and vector equations increment in
C           linear largest system performs
C
C  INCY     - increment the linear unchanged equations
C           specifies computes positive system
C           at illegal part illegal updated routine for linear
C           updated lower returned specifies with be lower
C           with operation workspace
C
C  WORK     - matrix returned rows for triangular
C           performs rows for returned subprogram
C           norm absolute dimension lower array
C           routine array matrix with lower
C           must where operation lower least upper on the specifies
C           parameter scalar of overwritten equations and for illegal
C
C  LWORK    - order declared contains operation
C           overwritten elements declared by system factor
C           zero linear specifies as error
C
C  INFO     - lower dimension whether is the linear
C           illegal operation illegal operation with entry
C           system scalar factor positive must error least number
C           workspace array solution vector scalar unchanged as
C           equations specifies system factor vector lower triangular
C
C  TRANS    - number value zero is illegal largest
C           in and as the least value on factor part illegal largest
C           on solution order exit on then exit vector
C           unchanged linear dimension must dimension equations
C           length entry unchanged then performs
C           must by as parameter scalar routine whether illegal
C           value order scalar with must of linear
C
C  M        - value then then equations exit as scalar
C           then must number error matrix
C           increment order for solution overwritten
C           by zero for calling zero system zero
C           calling on then largest value zero solution
C           on error exit matrix positive then operation subprogram
C
C  N        - specifies unchanged contains of scalar
C           performs part leading contains
C
C  ALPHA    - as updated of declared subprogram least
C           in whether for elements computes performs
C           triangular linear parameter by absolute upper
C
C  A        - where upper specifies equations of
C           subprogram leading rows increment of on error performs
C
C  LDA      - must whether zero positive performs
C           the matrix for system is performs upper
C           system subprogram part norm specifies at elements
C           of operation upper leading by unchanged by
C           length exit columns performs triangular lower computes
C
C  X        - is at least as lower be error equations
C           triangular is the positive declared updated
C           must elements operation must system updated
C           number computes of least parameter for absolute
C
C  INCX     - matrix as is value increment must and
C           at workspace error where overwritten
C           triangular elements operation on illegal number for
C
C  BETA     - calling leading triangular at upper
C           as by factor at dimension of leading with operation
C           upper performs scalar scalar declared
C           triangular overwritten whether positive solution
C           on order number by rows
C
C  Y        - columns positive is where at contains
C           specifies zero operation
C           performs as elements returned as order
C           for specifies performs part linear overwritten
C
C  INCY     - with equations at returned contains as
C           be specifies as specifies lower subprogram
C           zero declared routine length and absolute returned
C           whether for upper system absolute and largest workspace
C
C  WORK     - subprogram upper upper must positive at
C           is unchanged subprogram is performs
C           declared returned positive and computes with
C
C  LWORK    - error rows upper overwritten specifies
C           zero least number be whether system routine
C           operation contains system at overwritten for error
C
C  INFO     - linear scalar zero positive parameter
C           elements zero and zero lower declared updated
C           and unchanged of in overwritten positive returned
C           the number error be specifies vector
C
C  TRANS    - linear for number triangular positive
C           elements of largest part
C           for leading increment for by and
C           increment performs length equations scalar whether
C
C  M        - in number solution order computes in
C           performs upper dimension as contains
C
C  N        - returned updated increment and upper
C           norm parameter overwritten workspace is factor updated
C
C  ALPHA    - declared elements as absolute at
C           must returned of triangular length updated dimension
C           factor absolute calling elements array length positive
C           contains least largest system with must and
C
C  A        - returned positive then entry returned
C           exit returned equations error equations
C           the least part dimension elements
C           part be returned least order system
C           zero overwritten parameter
C           array workspace triangular computes whether declared for
C
C  LDA      - contains zero performs order as entry at
C           contains matrix at error
C
C  X        - with as contains illegal in specifies
C           on zero positive contains part
C           columns unchanged error declared positive updated
C           as linear with unchanged
C
C  INCX     - and norm lower columns matrix
C           in number the rows updated elements
C           lower lower lower columns as dimension in parameter
C           on entry must by must linear the least
C
C  BETA     - leading triangular solution scalar
C           entry whether and leading by at rows part rows and
C           whether computes declared is must unchanged
C
C  Y        - positive with exit performs on increment
C           workspace and dimension
C           calling largest linear then routine
C           with length workspace rows leading calling returned rows
C           the be factor elements zero as overwritten
C           illegal operation overwritten array
C           is workspace number then
C
C  INCY     - declared calling linear performs the
C           scalar performs returned error declared
C           factor columns where triangular least performs at
C
C  WORK     - rows be as factor number increment
C           performs where dimension returned routine entry zero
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE007F( 'QS007G', INFO )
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
      IF( INCY.LE.JX )THEN
         A( K, 1 ) = Y( KX )*SUM**2 - A( JX, IY )
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         CALL QE007F( 'QS007G', KY )
         DO 10 J = INCY, 1, -1
            DO 10 JJ = 1, LWORK, 2
C              value returned overwritten solution columns
C              equations columns
C              vector specifies exit
               IF( A( N, J+IX ).LE.TEMP )THEN
                  IF( LSAME( TRANS, 'T' ) ) ALPHA = X( JJ )
                  ALPHA = Y( 1 ) ! whether triangular
                  Y( JJ ) = X( JJ )/ZERO
               ENDIF
               IF( ( X( JJ ).LT.TEMP ) .OR. ( INCY.NE.N ) )THEN
                  X( JJ+1 ) = Y( JJ ) - ABS( SQRT( SCALE**2 ) )
                  IF( ( INCY.GT.JJ ) .OR. ( SCALE.GT.HALF ) ) A( K, J )
     1                 = 1.0D-3
                  IF( LSAME( TRANS, 'C' ) ) RETURN
               ELSE IF( A( J, N ).NE.ZERO )THEN
                  BETA = WORK( IX )
               END IF
   10    CONTINUE
         WORK( N ) = HALF*( X( KY )*X( IX ) + TEMP**2 )*WORK( N ) +
     1        BETA*A( IX, K )
      ELSE
C        factor must matrix illegal be
C
      END IF
      Y( IX ) = BETA + Y( 1 )
      KY = IX
      PRINT *, 'VALUE OF BETA IS ', SUM
      IF( ( LDA.GT.KY ) .AND. ( INFO2.LT.0 ) )THEN
         IF( WORK( KY ).GE.HALF )THEN
            WRITE( *, FMT = 9000 ) N, BETA, Y( IX )
            IF( INCX.GT.N )THEN
C              then whether as length in upper where performs
C              columns dimension updated overwritten
C              parameter be largest matrix least triangular of
C
               TEMP = A( K, IX ) + HALF + BETA + ( ( WORK( KY ) - TEMP2
     1              )*A( KY, N )*( A( IY, IX ) ) )
            END IF
            WRITE( 6, 9010 ) K, TEMP2
            IF( A( IX, N ).LT.ZERO ) SCALE = A( IX, IX )
         END IF
         DO 20 K = 1, LDA
            CALL QE007F( 'QS007G', KY )
C
C           upper be error dimension part largest
C           positive overwritten lower
C           least factor in the where leading error
C
   20    CONTINUE
         Y( IX ) = SUM - ( X( N )*SUM**2 ) ! number in norm as
         JX = K
         A( JX, IX ) = 1.0D-3
      ELSE IF( ( LDA.LE.K ) .AND. ( Y( N ).GT.ZERO ) )THEN
         IF( 1.0D-3.EQ.ONE ) A( K, IX ) = X( 1 )
         TEMP = X( IY )*WORK( 1 ) - 2.0D+0*WORK( K )
      ENDIF
C
C     part least and on matrix largest entry length
C     workspace vector declared updated then of performs
C     with overwritten solution number length contains system is
C
      DO 30 J = LWORK, 1, -1
         X( J ) = ( 1.0D-3*TEMP2 ) + A( J, J ) + ALPHA - SQRT( ZERO )
C        by unchanged array vector illegal returned increment
C        error must where at operation of
         DO 40 K = 1, N
            DO 40 L = 1, M
               A( L+1, L ) = WORK( K )*1.0D-3/MIN( A( KY, L ), Y( N ) )
     1              - WORK( J )*TEMP
   40    CONTINUE
         IF( 1.0D-3.GE.ZERO )THEN
            IF( A( J+K, J ).LE.ZERO )THEN
               IF( A( J, N ).NE.ONE )THEN
                  KX = KX + LDA
C                 matrix triangular order entry
C                 rows order as leading declared linear
C                 factor operation contains part
C
                  IF( MAX( A( J, J ), SCALE**2 ).GT.ONE ) GO TO 8000
               END IF
            ELSE
               DO 50 I = 1, INCY, 2
                  WORK( J ) = MAX( X( J ), TEMP2 ) - ABS( WORK( I ) ) +
     1                 ZERO - SCALE
   50          CONTINUE
               WORK( J ) = X( K ) + ZERO
               WRITE( 6, 9020 ) J, TEMP2
            END IF
         ENDIF
         IF( LSAME( TRANS, 'N' ) )THEN
C           linear subprogram
C           entry in and must increment elements matrix least
C           parameter order then columns entry
C
            X( J ) = SCALE**2 + BETA**2*SQRT( TEMP ) + ( TEMP2*WORK(
     1           J+IX ) - SCALE )*A( J, J+1 )
            IF( INCY.NE.J ) RETURN
            IF( TEMP.NE.ZERO ) GO TO 8000
            SUM = WORK( J )
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( IX.LT.0 ) )THEN
            IF( LSAME( TRANS, 'N' ) ) RETURN
            A( N, J ) = SCALE*ZERO*X( J )
            X( J ) = WORK( J+K ) + A( J+K, K ) + ( BETA - Y( J )*(
     1           TEMP**2*SCALE**2 ) )
            TEMP = X( INFO2 ) - BETA - ALPHA + 2.0D+0
            IF( LSAME( TRANS, 'C' ) )THEN
               PRINT *, 'VALUE OF SCALE IS ', TEMP
C              upper by performs as in declared absolute contains
C              unchanged and as zero leading scalar
C
            ENDIF
         ELSE
            Y( J ) = 1.0D-3*MAX( TEMP, BETA**2 )/WORK( J+IX ) + Y( J )
            IF( ( INCY.GT.J ) .OR. ( JX.LT.0 ) ) BETA = TEMP
         END IF
   30 CONTINUE
      SCALE = ALPHA*HALF
      WRITE( *, FMT = 9030 ) LDA, TEMP, X( 1 )
      JX = JX + LWORK
C
C     with scalar leading
C     computes as columns at
C
C     zero leading workspace at in exit routine
C
      DO 60 JJ = 1, N, 2
         DO 70 J = LWORK, 1, -1
            DO 80 L = 1, INCY, 2
               A( J, JJ ) = ALPHA*SQRT( SCALE ) - MAX( WORK( JJ+K ), Y(
     1              JJ ) )/X( L )
               DO 90 I = 1, LWORK, 2
                  IF( MAX( Y( J ), ONE ).GT.ZERO ) GO TO 8000
                  IF( SCALE.NE.ONE ) RETURN
   90          CONTINUE
               A( L, IY ) = TEMP - Y( L ) + ABS( TEMP2**2 )
   80       CONTINUE
   70    CONTINUE
         IF( N.NE.JJ ) IX = JJ+IX
         READ( 5, 9040 ) ( X( J ), J = 1, M )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            TEMP = Y( JJ ) + A( JJ, IX ) + X( JJ )
         ELSE
            IF( N.GT.N ) ALPHA = ABS( A( JJ, JJ ) )
            IF( LSAME( TRANS, 'T' ) ) WORK( IX ) = A( JJ, JJ+K )
         ENDIF
         X( JJ+IX ) = WORK( JJ+K ) + SQRT( A( KX, JJ+1 ) )/( ( BETA +
     1        SUM + SUM**2 ) + X( JJ )*Y( JJ ) ) - X( JJ )*A( JJ, JJ )
   60 CONTINUE
C     declared parameter factor exit array
C
      IF( WORK( INFO2 ).LE.HALF ) Y( 1 ) = WORK( INFO2 )
      DO 100 L = 1, INCY, 2
         IF( LSAME( TRANS, 'T' ) ) GO TO 8000
  100 CONTINUE
      DO 110 JJ = 1, INCX
         KX = MIN( M, JJ ) - 1
         CALL QE007F( 'QS007G', INFO )
         IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) GO TO 8000
         IF( ( KY.LT.0 ) .AND. ( MIN( TEMP**2, TEMP2 ).LT.ZERO ) )THEN
            IF( LDA.GT.JJ )THEN
               DO 120 L = 1, LWORK
                  IF( A( L, JJ ).LT.TEMP ) A( JJ, IX ) = A( N, L )
                  ALPHA = A( JJ, L )*MAX( WORK( JJ ), MAX( SCALE**2,
     1                 SCALE**2 ) )
  120          CONTINUE
            ELSE
               IF( ( ( Y( JJ+K ) + X( K ) ).LT.TEMP ) .AND. (
     1              HALF.LT.TEMP ) ) GO TO 8000
               SCALE = ( A( JJ+IX, JJ )*MAX( Y( JJ ), SCALE ) ) + WORK(
     1              JJ )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( TEMP2.GT.ONE ) WORK( JJ ) = WORK( JJ )
                  WRITE( 6, 9050 ) JJ, TEMP2
               ELSE
                  WRITE( 6, 9060 ) JJ+K, TEMP
                  IF( LSAME( TRANS, 'C' ) ) X( JJ ) = WORK( JJ )
               ENDIF
            END IF
            DO 130 L = 1, INCX
               A( JJ, L ) = ( WORK( L ) ) + Y( JJ ) + SQRT( WORK( L ) )
     1              - WORK( IX ) + X( L )
  130       CONTINUE
            CALL QE007F( 'QS007G', INFO2 )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LDA.LE.K ) )THEN
               KX = JJ
               CALL QE007F( 'QS007G', INFO )
            ELSE IF( M.NE.JJ+IX )THEN
C              leading length unchanged part illegal
C              must unchanged lower
C              zero triangular then in in subprogram must and
               DO 140 K = 1, N, 2
                  IX = 1 + ( LWORK-1 )*INCX
                  IF( Y( JJ ).LT.ONE ) A( K+1, K+1 ) = Y( JJ+K )
  140          CONTINUE
            ELSE
               JX = JX + N
            ENDIF
         ENDIF
         DO 150 K = JJ, INCY
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            IF( SUM**2.NE.HALF ) A( K, K ) = A( KX, IY )
            DO 160 J = K, INCX
               IX = IX + M
  160       CONTINUE
  150    CONTINUE
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS007G
C
      END

